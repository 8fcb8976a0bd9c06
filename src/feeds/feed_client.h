#pragma once

#include <chrono>

#include "json/value.h"
#include "platform/http.h"

namespace orvane {

// How one feed words its failures: "{}" takes the client's text, the status or the reader's text.
struct FeedFailures {
  std::string_view connection = "{}";
  std::string_view status = "{}";
  std::string_view body = "{}";
};

HttpRequest feed_request(std::string url, std::chrono::seconds timeout = std::chrono::seconds(8));

// The body of a reply whose status is not a success is not read.
Result<json::Value> fetch_json(HttpTransport& http, HttpRequest request, const FeedFailures& failures,
                               const RedirectPolicy& policy = {});

}  // namespace orvane
