#pragma once

#include <map>

#include "shell/webview2/abi.h"
#include "shell/webview2/context.h"

namespace orvane::webview2 {

// Answers one web view's requests to the origins of our schemes.
class SchemeServer : public std::enable_shared_from_this<SchemeServer> {
 public:
  SchemeServer(const Context& context, ComPtr<Environment> environment)
      : context_(context), environment_(std::move(environment)) {}

  Result<void> attach(WebView& view);

 private:
  struct Waiting {
    ComPtr<WebResourceRequestedEventArgs> args;
    ComPtr<Deferral> deferral;
  };

  void on_request(WebResourceRequestedEventArgs& args);
  void respond(std::uint64_t id, const SchemeResponse& response);

  const Context& context_;
  ComPtr<Environment> environment_;
  // Only the numbers travel to other threads: the runtime's objects must not even be released there.
  std::map<std::uint64_t, Waiting> waiting_;
  std::uint64_t last_id_ = 0;
};

}  // namespace orvane::webview2
