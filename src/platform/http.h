#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/result.h"

namespace orvane {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

// Names are compared without case.
std::optional<std::string> find_header(const HttpHeaders& headers, std::string_view name);

struct HttpRequest {
  std::string method = "GET";
  std::string url;
  HttpHeaders headers;
  std::string body;
  std::string user_agent;
  // For the whole exchange, redirects and body included.
  std::chrono::milliseconds timeout{30'000};
  // A longer body ends the exchange as soon as it is announced or received, so that it never fills the memory.
  // None only for a body that goes to a file under a limit of its own.
  std::optional<std::uint64_t> largest_body;
};

struct HttpResponse {
  int status = 0;
  HttpHeaders headers;
  std::string body;

  bool is_success() const { return status >= 200 && status <= 299; }
  std::optional<std::string> header(std::string_view name) const { return find_header(headers, name); }
};

// Takes a response piece by piece. An error from either function ends the exchange and is its result.
struct HttpSink {
  std::function<Result<void>(const HttpResponse& head)> begin;
  std::function<Result<void>(std::string_view piece)> append;
};

inline constexpr std::string_view http_timed_out = "operation timed out";

// For the transports: the length that a head announces, and an error once a body passes the request's limit.
std::optional<std::uint64_t> announced_body_length(const HttpResponse& head);
Result<void> check_body_length(const HttpRequest& request, std::uint64_t length);

// One request and its response, with TLS verified and no redirect followed. A body cut short is an error.
// Safe to call from several threads at once.
class HttpTransport {
 public:
  virtual ~HttpTransport() = default;
  virtual Result<void> exchange(const HttpRequest& request, const HttpSink& sink) = 0;
};

std::unique_ptr<HttpTransport> make_system_http_transport();

// Given the absolute address that a redirect names and the number of redirects followed so far.
// Success follows it; an error is the error of the request.
using RedirectPolicy = std::function<Result<void>(const std::string& url, int followed)>;

// Without a policy, up to ten redirects are followed. Any status is a success here.
Result<HttpResponse> http_fetch(HttpTransport& transport, HttpRequest request, const RedirectPolicy& policy = {});
Result<void> http_stream(HttpTransport& transport, HttpRequest request, const HttpSink& sink,
                         const RedirectPolicy& policy = {});

}  // namespace orvane
