#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/product.h"
#include "shell/backend.h"
#include "shell/webview2/event_loop.h"

namespace orvane::webview2 {

class Runtime;

// WebView2 has no schemes of our own that pages could live on, so each is served at an http origin.
inline std::string origin_of_scheme(std::string_view scheme) {
  return fmt::format("http://{}.localhost", scheme);
}

inline std::string page_origin() {
  return origin_of_scheme(product::page_scheme);
}

inline bool is_at_origin(std::string_view url, const std::string& origin) {
  return url.starts_with(origin + '/');
}

// What every window needs of the back end, which outlives them all.
struct Context {
  BackendHost& host;
  EventLoop& loop;
  std::shared_ptr<Runtime> runtime;
  std::shared_ptr<Runtime> remote_runtime;
  std::vector<std::string> schemes;

  // The host is told on a later turn of the loop. Inside a callback of the runtime or a window message it could
  // neither destroy the window nor run a modal loop.
  void tell_host(std::function<void(BackendHost&)> news) const {
    loop.post([&host = host, news = std::move(news)] { news(host); });
  }
};

}  // namespace orvane::webview2
