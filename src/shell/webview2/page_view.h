#pragma once

#include "shell/webview2/abi.h"
#include "shell/webview2/context.h"
#include "shell/webview2/file_drop.h"
#include "shell/webview2/scheme_server.h"

namespace orvane::webview2 {

// One web view, from the moment the runtime hands over its controller until it is closed.
class PageView : public std::enable_shared_from_this<PageView> {
 public:
  // Called from inside the runtime, so it must not destroy the view there and then.
  using FailureHandler = std::function<void(const std::string& error, bool browser_is_gone)>;

  PageView(const Context& context, WindowOptions options, HWND parent, ComPtr<Controller> controller,
           FailureHandler on_failure);
  ~PageView();

  // Sets the web view up and loads the window's page.
  Result<void> open(const ComPtr<Environment>& environment);

  // Takes over the parent's size, place and visibility.
  void follow_parent();
  void take_focus();
  void post(const std::string& message);

 private:
  template <typename Handler, typename Args>
  Result<void> listen(HRESULT (WebView::*add)(Handler*, Token*), void (PageView::*method)(Args*));
  Result<void> apply_settings();
  void apply_background();
  Result<void> install_bridge();
  Result<void> load_page();

  void on_message(WebMessageReceivedEventArgs* args);
  void on_navigation_starting(NavigationStartingEventArgs* args);
  void on_navigation_completed(NavigationCompletedEventArgs*);
  void on_new_window(NewWindowRequestedEventArgs* args);
  void on_permission(PermissionRequestedEventArgs* args);
  void on_process_failed(ProcessFailedEventArgs* args);
  void on_close_requested(IUnknown*);

  const Context& context_;
  WindowOptions options_;
  HWND parent_;
  ComPtr<Controller> controller_;
  FailureHandler on_failure_;
  ComPtr<WebView> view_;
  std::shared_ptr<SchemeServer> scheme_server_;
  std::optional<FileDrop> file_drop_;
  std::optional<bool> visible_;
};

}  // namespace orvane::webview2
