/*
 * Requests of GoogleHttp all pass through send, which attaches the token, the timeout and the size
 * limit and hands back whatever status came. The successful_ functions then turn a reply into its
 * body or parsed JSON, or into an error worded by the caller's FailureTexts. list_items joins the
 * two with a PageTrail and reads on until a page names no next one; if one page fails, the items
 * already read are dropped.
 */
#include "sync_google/google_http.h"

#include "base/product.h"
#include "base/url.h"
#include "json/json.h"
#include "json/value.h"

namespace orvane {
namespace {

constexpr std::chrono::seconds request_timeout{20};
// Far above a page of 2,500 events with long descriptions, and above the notes file on Drive: its notes and lunar
// events are a part of a backup, whose restore stops at 256 MB. Reading a longer answer stops here.
constexpr std::uint64_t largest_answer = 64 * 1024 * 1024;

// Not a format call, since the text before the placeholder may hold a title with braces of its own.
std::string fill_last(std::string pattern, std::string_view value) {
  // The pattern must hold a "{}": without one rfind gives npos, and replace throws.
  return pattern.replace(pattern.rfind("{}"), 2, value);
}

}  // namespace

GoogleResult<std::string> successful_body(Result<HttpResponse> reply, const FailureTexts& texts) {
  if (!reply) return fail(fill_last(texts.no_reply, reply.error()));
  if (reply->is_success()) return std::move(reply->body);
  // With an empty `unauthorized` a 401 falls through to `refused`, and is_auth_error stays false.
  if (reply->status == 401 && !texts.unauthorized.empty()) {
    return tl::make_unexpected(GoogleError(std::string(texts.unauthorized), true));
  }
  return fail(fill_last(texts.refused, std::to_string(reply->status)));
}

GoogleResult<json::Value> successful_json(Result<HttpResponse> reply, const FailureTexts& texts) {
  const std::string body = TRY(successful_body(std::move(reply), texts));
  // A body that is not JSON is a failure here, told by the parser's own error and not by `texts`.
  return GoogleResult<json::Value>(tl::in_place, TRY(json::parse(body)));
}

json::Value lenient_json(const HttpResponse& response) {
  return json::parse(response.body).value_or(json::Value::object());
}

bool says_gone(const Result<HttpResponse>& reply) {
  return reply && (reply->status == 404 || reply->status == 410);
}

GoogleResult<bool> PageTrail::go_on(const json::Value& page, const FailureTexts& texts) {
  token_ = json::text_member(page, "nextPageToken").value_or("");
  if (token_.empty()) return false;
  // Tokens A, B, A stop at the second A, before its page is fetched again.
  if (!given_.insert(token_).second) {
    return fail(fill_last(texts.no_reply, "Google trả lại mã trang đã dùng — đã dừng tải để không lặp mãi."));
  }
  // Counts the pages that named a next one. With a limit of 3, a listing that ends on its third
  // page is complete, since the empty token returned above; one whose third page names a fourth
  // fails.
  if (++pages_ >= most_pages_) {
    return fail(fill_last(texts.no_reply, fmt::format("Google vẫn chưa trả hết sau {} trang — đã dừng tải.", pages_)));
  }
  return true;
}

// The url must already have a query, since the token is joined with "&".
std::string with_page_token(const std::string& url, std::string_view page_token) {
  return page_token.empty() ? url : url + "&pageToken=" + percent_encode(page_token);
}

Result<HttpResponse> GoogleHttp::post(std::string url, const json::Value& body) const {
  return send("POST", std::move(url), "application/json", json::to_text(body));
}

Result<HttpResponse> GoogleHttp::patch(std::string url, const json::Value& body) const {
  return send("PATCH", std::move(url), "application/json", json::to_text(body));
}

Result<HttpResponse> GoogleHttp::send(std::string method, std::string url, std::string content_type,
                                      std::string body) const {
  // Asked before each request, so a listing under way ends at its next page.
  if (services_.quitting.raised()) return fail("the application is quitting");
  HttpRequest request{.method = std::move(method),
                      .url = std::move(url),
                      .body = std::move(body),
                      .user_agent = fmt::format("OrvanePro/{} (Windows NT 10.0; Win64; x64)", product::version),
                      .timeout = request_timeout,
                      .largest_body = largest_answer};
  // Without a token no header is sent, as when request_tokens asks for the first one.
  if (!access_token_.empty()) request.headers.emplace_back("Authorization", "Bearer " + access_token_);
  if (!content_type.empty()) request.headers.emplace_back("Content-Type", std::move(content_type));
  return http_fetch(services_.http, std::move(request));
}

GoogleResult<std::vector<json::Value>> GoogleHttp::list_items(const std::string& url, const FailureTexts& texts) const {
  std::vector<json::Value> items;
  PageTrail pages = page_trail();
  bool more = true;
  while (more) {
    const json::Value page = TRY(successful_json(get(with_page_token(url, pages.token())), texts));
    const auto& listed = json::array_member(page, "items");
    items.insert(items.end(), listed.begin(), listed.end());
    more = TRY(pages.go_on(page, texts));
  }
  return items;
}

}  // namespace orvane
