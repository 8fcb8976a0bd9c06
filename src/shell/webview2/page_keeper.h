#pragma once

#include <chrono>

#include "shell/webview2/page_view.h"

namespace orvane::webview2 {

// Keeps a web view in a window: asks the runtime for one, and for another whenever it fails.
class PageKeeper : public std::enable_shared_from_this<PageKeeper> {
 public:
  PageKeeper(const Context& context, WindowOptions options, HWND parent)
      : context_(context), options_(std::move(options)), parent_(parent) {}

  void start();
  // Null while there is none.
  std::shared_ptr<PageView> view() const { return view_; }

 private:
  Runtime& runtime() const;
  void create_controller(const ComPtr<Environment>& environment);
  void open_view(Controller* controller, const ComPtr<Environment>& environment);
  void on_failure(const std::string& error, Environment* broken_environment);

  const Context& context_;
  WindowOptions options_;
  HWND parent_;
  std::shared_ptr<PageView> view_;
  bool restart_is_due_ = false;
  int failures_in_a_row_ = 0;
  std::chrono::steady_clock::time_point started_;
};

}  // namespace orvane::webview2
