/*
 * Runs a shell without a display: windows are state changed in place, and a queue of tasks with a
 * map of delayed ones sorted by time makes the event loop. Other threads may post; the thread in
 * `run` takes one task at a time and runs it outside the lock. Moves, resizes and page messages
 * become posted tasks, so the host hears of them after the call that caused them. `start` has to
 * come first, as it stores the host they reach.
 */
#include "support/headless_backend.h"

namespace orvane {

HeadlessWindow::HeadlessWindow(HeadlessBackend& backend, WindowOptions wanted)
    : options(std::move(wanted)), backend_(backend) {
  // The scale has to be in `state_` before `physical` multiplies by it: at 1.5 a width of 300
  // becomes 450.
  state_ = {.scale_factor = backend.screens.front().scale_factor,
            .visible = options.visible,
            .focused = options.visible && options.focused,
            .always_on_top = options.always_on_top};
  const Point position = options.position.value_or(Point{});
  state_.inner = state_.outer = {physical(position.x), physical(position.y), physical(options.size.width),
                                 physical(options.size.height)};
}

void HeadlessWindow::set_logical_position(Point position) {
  set_physical_position({physical(position.x), physical(position.y)});
}

void HeadlessWindow::set_physical_position(Point position) {
  place({position.x, position.y, state_.outer.width, state_.outer.height}, WindowEvent::Moved);
}

void HeadlessWindow::set_logical_size(Size size) {
  place({state_.outer.x, state_.outer.y, physical(size.width), physical(size.height)}, WindowEvent::Resized);
}

void HeadlessWindow::place(Rect rect, WindowEvent event) {
  if (rect == state_.outer) return;
  state_.inner = state_.outer = rect;
  // Takes a copy of the label, as the window may be gone when the task runs.
  backend_.post([&host = backend_.host(), label = options.label, event] { host.on_window_event(label, event); });
}

void HeadlessWindow::post_to_page(const std::string& message) {
  if (backend_.page_listener) backend_.page_listener(options.label, message);
}

void HeadlessBackend::send_from_page(std::string label, std::string message) {
  post([this, label = std::move(label), message = std::move(message)] {
    host_->on_page_message(label, page_origin() + "/index.html", message);
  });
}

void HeadlessBackend::fire_timers() {
  std::unique_lock held(mutex_);
  // Takes every delayed task, due or not, and runs them unlocked in order of time. One that they
  // add waits for the next call.
  const auto due = std::exchange(timers_, {});
  held.unlock();
  for (const auto& [time, task] : due) task();
}

Result<void> HeadlessBackend::start(BackendHost& host, const BackendOptions&) {
  host_ = &host;
  return {};
}

// The flag is read between tasks, so a task that stops the loop still finishes, and those queued
// behind it do not run.
void HeadlessBackend::run() {
  while (!stopped_) next_task()();
}

Task HeadlessBackend::next_task() {
  std::unique_lock held(mutex_);
  for (;;) {
    const bool has_timer = timers_follow_the_clock && !timers_.empty();
    // A due timer goes ahead of the queue. Otherwise the wait ends at the earliest timer or at a
    // post, and the loop looks again, since the new entry may be an earlier timer.
    if (has_timer && timers_.begin()->first <= std::chrono::steady_clock::now()) {
      return std::move(timers_.extract(timers_.begin()).mapped());
    }
    if (!tasks_.empty()) break;
    has_timer ? void(posted_.wait_until(held, timers_.begin()->first)) : posted_.wait(held);
  }
  Task task = std::move(tasks_.front());
  tasks_.pop_front();
  return task;
}

void HeadlessBackend::post(Task task) {
  const std::lock_guard held(mutex_);
  tasks_.push_back(std::move(task));
  posted_.notify_one();
}

void HeadlessBackend::post_after(std::chrono::milliseconds delay, Task task) {
  const std::lock_guard held(mutex_);
  timers_.emplace(std::chrono::steady_clock::now() + delay, std::move(task));
  posted_.notify_one();
}

Result<std::unique_ptr<Window>> HeadlessBackend::create_window(const WindowOptions& options) {
  if (!window_error.empty()) return fail(window_error);
  return std::make_unique<HeadlessWindow>(*this, options);
}

Result<void> HeadlessBackend::create_tray(TrayOptions options) {
  tray = std::move(options);
  return {};
}

void HeadlessBackend::on_broadcast(const std::string& message) {
  if (broadcast_listener) broadcast_listener(message);
}

}  // namespace orvane
