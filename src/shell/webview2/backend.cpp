#include "shell/backend.h"

#include <ole2.h>

#include "shell/webview2/monitors.h"
#include "shell/webview2/page_window.h"
#include "shell/webview2/runtime.h"
#include "shell/webview2/tray_icon.h"

namespace orvane {
namespace webview2 {
namespace {

class WebView2Backend final : public Backend {
 public:
  Result<void> start(BackendHost& host, const BackendOptions& options) override {
    // A single-threaded apartment for the runtime, and OLE for dropped files. Both last as long as the process.
    TRY(check(OleInitialize(nullptr), "start OLE"));
    auto runtime = TRY(Runtime::load(options.web_data_dir));
    TRY(loop_.open([this, &host] {
      tray_.reset();
      host.on_session_ending();
    }));
    auto remote_runtime = runtime->for_remote_pages();
    context_.emplace(Context{host, loop_, std::move(runtime), std::move(remote_runtime), options.schemes});
    return {};
  }

  void run() override {
    loop_.run();
    // An icon left behind stays in the notification area until the pointer passes over it.
    tray_.reset();
  }

  void stop() override { loop_.stop(); }
  void post(Task task) override { loop_.post(std::move(task)); }
  void post_after(std::chrono::milliseconds delay, Task task) override { loop_.post_after(delay, std::move(task)); }

  std::string page_origin() const override { return webview2::page_origin(); }

  Result<std::unique_ptr<Window>> create_window(const WindowOptions& options) override {
    return create_page_window(*context_, options);
  }

  Result<void> create_tray(TrayOptions options) override { return tray_.emplace(loop_, std::move(options)).open(); }

  std::vector<Monitor> monitors() const override { return list_monitors(); }

  Point cursor_position() const override {
    POINT pointer{};
    GetCursorPos(&pointer);
    return {pointer.x, pointer.y};
  }

 private:
  EventLoop loop_;
  std::optional<Context> context_;
  std::optional<TrayIcon> tray_;
};

}  // namespace
}  // namespace webview2

std::unique_ptr<Backend> make_system_backend() {
  return std::make_unique<webview2::WebView2Backend>();
}

}  // namespace orvane
