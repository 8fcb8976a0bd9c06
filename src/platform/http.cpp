/*
 * Sends a request over a transport that follows no redirects, and follows them here. http_stream
 * checks the headers once, then loops: it keeps the head of a redirect away from the caller's
 * sink, rewrites the request and sends it again, until another kind of answer reaches the sink or
 * something fails. http_fetch does the same with a sink that gathers the body in memory. One
 * deadline, set on entry, covers all rounds.
 */
#include "platform/http.h"

#include "base/text.h"
#include "base/url.h"

namespace orvane {
namespace {

bool is_redirect(int status) {
  return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// The count starts at 0, so ten redirects pass and the eleventh, seen with followed at 10, fails.
Result<void> follow_up_to_ten(const std::string&, int followed) {
  if (followed >= 10) return fail("too many redirects");
  return {};
}

// A line break in a token that some server sent would otherwise start a header of its own.
Result<void> check_headers(const HttpRequest& request) {
  // The length is given because a view made from the bare literal would stop before the NUL.
  constexpr std::string_view breaks("\r\n\0", 3);
  for (const auto& [name, value] : request.headers) {
    if ((name + value).find_first_of(breaks) != std::string::npos) return fail("invalid value of header {}", name);
  }
  return {};
}

void remove_header(HttpRequest& request, std::string_view name) {
  std::erase_if(request.headers, [&](const auto& header) { return equals_ignoring_ascii_case(header.first, name); });
}

// A 303 turns whatever method there was into GET, a 301 or 302 only POST; 307 and 308 send method
// and body again. Authorization, once dropped, stays dropped even if a later redirect leads back.
void prepare_for_redirect(HttpRequest& request, int status, bool leaves_origin) {
  if (status == 303 || (status < 303 && request.method == "POST")) {
    request.method = "GET";
    request.body.clear();
    remove_header(request, "Content-Type");
  }
  if (leaves_origin) remove_header(request, "Authorization");
}

}  // namespace

std::optional<std::uint64_t> announced_body_length(const HttpResponse& head) {
  // A 204 or 304 has no body whatever length it names, and a transfer coding overrides
  // Content-Length.
  if (head.status == 204 || head.status == 304 || head.header("Transfer-Encoding")) return std::nullopt;
  return parse_number<std::uint64_t>(head.header("Content-Length").value_or(""));
}

Result<void> check_body_length(const HttpRequest& request, std::uint64_t length) {
  if (!request.largest_body || length <= *request.largest_body) return {};
  constexpr std::uint64_t mebibyte = 1024 * 1024;
  const std::uint64_t limit = *request.largest_body;
  // A limit of 5242880 is shown as 5 MB, one of 1000 in bytes.
  if (limit % mebibyte == 0) return fail("phản hồi của máy chủ vượt quá giới hạn {} MB", limit / mebibyte);
  return fail("phản hồi của máy chủ vượt quá giới hạn {} byte", limit);
}

std::optional<std::string> find_header(const HttpHeaders& headers, std::string_view name) {
  for (const auto& [key, value] : headers) {
    if (equals_ignoring_ascii_case(key, name)) return value;
  }
  return std::nullopt;
}

Result<void> http_stream(HttpTransport& transport, HttpRequest request, const HttpSink& sink,
                         const RedirectPolicy& policy) {
  using std::chrono::steady_clock;
  const auto deadline = steady_clock::now() + request.timeout;
  TRY(check_headers(request));
  Url url = TRY(Url::parse(request.url));

  for (int followed = 0;; ++followed) {
    if (url.scheme != "http" && url.scheme != "https") return fail("URL scheme is not allowed");
    request.url = url.origin() + url.target();
    // Rounded up, so that 0.4 ms left gives 1 ms and not 0, which counts as timed out.
    request.timeout = std::chrono::ceil<std::chrono::milliseconds>(deadline - steady_clock::now());
    if (request.timeout.count() <= 0) return fail(std::string(http_timed_out));

    std::optional<HttpResponse> redirect;
    const auto begin = [&](const HttpResponse& head) -> Result<void> {
      if (!is_redirect(head.status) || !head.header("Location")) return sink.begin(head);
      redirect = head;
      return fail("redirected");  // its body is of no use
    };
    auto outcome = transport.exchange(request, {begin, sink.append});
    // After a redirect the outcome is only the error that begin made up to stop the exchange, so
    // it is dropped.
    if (!redirect) return outcome;

    Url next = TRY(url.resolve(*redirect->header("Location")));
    TRY(policy ? policy(next.text(), followed) : follow_up_to_ten(next.text(), followed));
    prepare_for_redirect(request, redirect->status, next.origin() != url.origin());
    url = std::move(next);
  }
}

Result<HttpResponse> http_fetch(HttpTransport& transport, HttpRequest request, const RedirectPolicy& policy) {
  HttpResponse response;
  const auto begin = [&](const HttpResponse& head) {
    response = head;
    return Result<void>();
  };
  const auto append = [&](std::string_view piece) {
    response.body += piece;
    return Result<void>();
  };
  TRY(http_stream(transport, std::move(request), {begin, append}, policy));
  return response;
}

}  // namespace orvane
