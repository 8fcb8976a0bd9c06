#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "json/forward.h"
#include "platform/http.h"
#include "sync_google/services.h"

namespace orvane {

struct GoogleError {
  GoogleError(std::string message, bool refused_token = false)
      : text(std::move(message)), is_auth_error(refused_token) {}

  std::string text;
  // Google answered 401, so the account must be connected again. The text cannot tell: it may quote a user's title.
  bool is_auth_error;
};

template <typename T>
using GoogleResult = Result<T, GoogleError>;

// For callers to whom one failure is like another.
template <typename T>
Result<T> with_error_text(GoogleResult<T> result) {
  return std::move(result).map_error([](GoogleError error) { return std::move(error.text); });
}

inline constexpr std::string_view expired_text = "Phiên đăng nhập Google đã hết hạn (HTTP 401).";
inline constexpr std::string_view reconnect_text =
    "Phiên đăng nhập Google đã hết hạn (HTTP 401) — vui lòng kết nối lại tài khoản.";

// How one kind of request tells its failures. The last "{}" takes the client's error, or the status.
struct FailureTexts {
  std::string no_reply;
  std::string refused;
  // Empty where a 401 is told like any other status.
  std::string_view unauthorized = expired_text;
};

// The body of a 2xx reply.
GoogleResult<std::string> successful_body(Result<HttpResponse> reply, const FailureTexts& texts);
GoogleResult<json::Value> successful_json(Result<HttpResponse> reply, const FailureTexts& texts);

// The empty object when the body is not JSON.
json::Value lenient_json(const HttpResponse& response);
// The status with which Google says that a thing never was, or is no more.
bool says_gone(const Result<HttpResponse>& reply);
std::string with_page_token(const std::string& url, std::string_view page_token);

// Follows the page tokens of one listing. A host that kept naming a next page would keep a run reading, and the
// database growing, without end: a listing stops at a token that it was given before, and after a number of pages that
// real accounts do not reach. At a thousand, that is 250,000 events of one calendar in one run, about the most that a
// backup can carry (its restore stops at 256 MB), and 100,000 calendars, task lists or tasks of one list.
class PageTrail {
 public:
  explicit PageTrail(std::size_t most_pages) : most_pages_(most_pages) {}

  // Empty for the first page.
  const std::string& token() const { return token_; }
  // Takes the token of the next page from `page`. False when there is none, so that the listing is complete. Fails,
  // as `texts` tell a request without a reply, when the listing may not go on.
  GoogleResult<bool> go_on(const json::Value& page, const FailureTexts& texts);

 private:
  std::size_t most_pages_;
  std::size_t pages_ = 0;
  std::string token_;
  std::set<std::string> given_;
};

// Requests to Google and to the sign-in broker. Any status is a success here.
class GoogleHttp {
 public:
  explicit GoogleHttp(const GoogleServices& services, std::string access_token = {})
      : services_(services), access_token_(std::move(access_token)) {}

  Result<HttpResponse> get(std::string url) const { return send("GET", std::move(url), "", ""); }
  Result<HttpResponse> remove(std::string url) const { return send("DELETE", std::move(url), "", ""); }
  Result<HttpResponse> post(std::string url, const json::Value& body) const;
  Result<HttpResponse> patch(std::string url, const json::Value& body) const;
  Result<HttpResponse> send(std::string method, std::string url, std::string content_type, std::string body) const;

  PageTrail page_trail() const { return PageTrail(services_.most_pages); }
  // The "items" of every page of a listing.
  GoogleResult<std::vector<json::Value>> list_items(const std::string& url, const FailureTexts& texts) const;

 private:
  GoogleServices services_;
  std::string access_token_;
};

}  // namespace orvane
