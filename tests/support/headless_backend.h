#pragma once

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>

#include "shell/backend.h"

namespace orvane {

class HeadlessBackend;

// A window that is only its state. It reports moves and resizes as a real one does.
class HeadlessWindow final : public Window {
 public:
  HeadlessWindow(HeadlessBackend& backend, WindowOptions options);

  const WindowOptions options;
  std::optional<WidgetLayer> layer = options.widget_layer;
  std::optional<bool> dark_frame;

  WindowState state() const override { return state_; }
  NativeWindow native_handle() override { return reinterpret_cast<NativeWindow>(this); }
  void show() override { state_.visible = true; }
  void hide() override { state_.visible = state_.focused = false; }
  void focus() override { state_.focused = true; }
  void set_minimized(bool minimized) override { state_.minimized = minimized; }
  void set_maximized(bool maximized) override { state_.maximized = maximized; }
  void set_logical_position(Point position) override;
  void set_physical_position(Point position) override;
  void set_logical_size(Size size) override;
  void set_always_on_top(bool on_top) override { state_.always_on_top = on_top; }
  void set_skip_taskbar(bool) override {}
  void set_widget_layer(WidgetLayer wanted) override { layer = wanted; }
  void set_dark_frame(bool dark) override { dark_frame = dark; }
  void start_drag() override {}
  void start_resize(Edge) override {}
  void post_to_page(const std::string& message) override;

 private:
  std::int32_t physical(std::int32_t logical) const { return round_to_i32(logical * state_.scale_factor); }
  void place(Rect rect, WindowEvent event);

  HeadlessBackend& backend_;
  WindowState state_;
};

// A shell back end without a display. Its public fields belong to the event-loop thread once that runs.
class HeadlessBackend final : public Backend {
 public:
  std::function<void(const std::string& label, const std::string& message)> page_listener;
  std::function<void(const std::string& message)> broadcast_listener;
  std::vector<Monitor> screens{{"headless", {0, 0, 1920, 1080}, {0, 0, 1920, 1040}, 1}};
  std::optional<TrayOptions> tray;
  // Makes window creation fail with this text.
  std::string window_error;
  // When false, delayed tasks wait for `fire_timers`.
  bool timers_follow_the_clock = true;

  BackendHost& host() const { return *host_; }
  // As if our page in that window had posted the message. From any thread.
  void send_from_page(std::string label, std::string message);
  void fire_timers();

  Result<void> start(BackendHost& host, const BackendOptions&) override;
  void run() override;
  void stop() override { stopped_ = true; }
  void post(Task task) override;
  void post_after(std::chrono::milliseconds delay, Task task) override;
  std::string page_origin() const override { return "orvane://localhost"; }
  Result<std::unique_ptr<Window>> create_window(const WindowOptions& options) override;
  Result<void> create_tray(TrayOptions options) override;
  std::vector<Monitor> monitors() const override { return screens; }
  Point cursor_position() const override { return {}; }
  void on_broadcast(const std::string& message) override;

 private:
  Task next_task();

  BackendHost* host_ = nullptr;
  bool stopped_ = false;
  std::mutex mutex_;
  std::condition_variable posted_;
  std::deque<Task> tasks_;
  std::multimap<std::chrono::steady_clock::time_point, Task> timers_;
};

}  // namespace orvane
