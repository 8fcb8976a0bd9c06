#pragma once

#include <chrono>
#include <memory>
#include <string_view>

#include "platform/http.h"

namespace orvane {

// One request on an asynchronous WinHTTP session, as blocking steps. WinHTTP's own time limits apply to each read
// anew; waiting here is what lets one deadline cover the whole exchange.
class WinHttpRequest {
 public:
  explicit WinHttpRequest(std::chrono::milliseconds timeout);
  WinHttpRequest(const WinHttpRequest&) = delete;
  ~WinHttpRequest();

  Result<void> send(void* session, const HttpRequest& request);
  Result<HttpResponse> receive_head();
  // Empty at the end of the body; valid until the next call.
  Result<std::string_view> receive_piece();

  struct Shared;

 private:
  Result<void> open(void* session, const HttpRequest& request);
  // Waits for the step that was just started, and gives the number of bytes that it reports.
  Result<std::size_t> finish_step(bool has_started);

  std::chrono::steady_clock::time_point deadline_;
  std::shared_ptr<Shared> shared_;
  void* connection_ = nullptr;
  void* request_ = nullptr;
};

}  // namespace orvane
