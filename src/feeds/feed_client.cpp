/*
 * Prepares requests for the feeds and turns a streamed reply into a JSON value. A failure at any
 * stage leaves through one exit, in the wording that the feed chose for that stage.
 */
#include "feeds/feed_client.h"

#include "base/product.h"

namespace orvane {

// Forecasts, places, quotes and manifests come in tens of kilobytes; reading a longer answer stops here.
constexpr std::uint64_t largest_feed_answer = 4 * 1024 * 1024;

HttpRequest feed_request(std::string url, std::chrono::seconds timeout) {
  return {.url = std::move(url),
          .user_agent = fmt::format("Orvane/{} (Windows Desktop)", product::version),
          .timeout = timeout};
}

Result<json::Value> fetch_json(HttpTransport& http, HttpRequest request, const FeedFailures& failures,
                               const RedirectPolicy& policy) {
  // Follows the progress of the request: the connection's wording holds until a reply's head
  // arrives, then that of the status or the body.
  std::string_view wording = failures.connection;
  std::string body;
  const auto begin = [&](const HttpResponse& head) -> Result<void> {
    wording = head.is_success() ? failures.body : failures.status;
    // Only the number is passed on; a wording of "Error: {}" makes it "Error: 404".
    if (!head.is_success()) return fail("{}", head.status);
    return {};
  };
  const auto append = [&](std::string_view piece) {
    body += piece;
    return Result<void>();
  };
  // Replaces whatever limit the caller had set.
  request.largest_body = largest_feed_answer;
  const auto received = http_stream(http, std::move(request), {begin, append}, policy);
  auto value = received ? json::parse(body) : fail(received.error());
  if (!value) return fail(fmt::runtime(wording), value.error());
  return value;
}

}  // namespace orvane
