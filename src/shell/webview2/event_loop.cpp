#include "shell/webview2/event_loop.h"

#include <algorithm>

#include "platform/windows/zone_rules.h"

namespace orvane::webview2 {

constexpr UINT wake_message = WM_APP;

Result<void> EventLoop::open(Task on_session_ending) {
  on_session_ending_ = std::move(on_session_ending);
  // The installer finds a running program by this class.
  TRY(window_.create({.class_name = L"OrvaneEventLoop"},
                     [this](UINT message, WPARAM wparam, LPARAM) { return on_message(message, wparam); }));
  const std::lock_guard lock(mutex_);
  wake_target_ = window_.handle();
  wake_if_needed();
  return {};
}

void EventLoop::run() {
  MSG message;
  while (!stopped_ && GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  // Left in the queue, it would close a message box shown after the loop at once.
  PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
}

void EventLoop::stop() {
  // The message ends any modal loop; the flag holds even when that loop swallows it.
  if (!std::exchange(stopped_, true)) PostQuitMessage(0);
}

void EventLoop::post(Task task) {
  const std::lock_guard lock(mutex_);
  tasks_.push_back(std::move(task));
  wake_if_needed();
}

void EventLoop::post_after(std::chrono::milliseconds delay, Task task) {
  const auto milliseconds = static_cast<UINT>(std::clamp<std::int64_t>(delay.count(), 0, USER_TIMER_MAXIMUM));
  post([this, milliseconds, task = std::move(task)] {
    timers_[++last_timer_] = task;
    SetTimer(window_.handle(), last_timer_, milliseconds, nullptr);
  });
}

std::optional<LRESULT> EventLoop::on_message(UINT message, WPARAM wparam) {
  switch (message) {
    case wake_message: run_next_task(); return 0;
    // Sent to every top-level window when the user changes the zone, among other settings.
    case WM_TIMECHANGE:
    case WM_SETTINGCHANGE: system_zone_rules().forget(); return std::nullopt;
    case WM_TIMER:
      KillTimer(window_.handle(), wparam);
      if (auto timer = timers_.extract(wparam); timer && !stopped_) timer.mapped()();
      return 0;
    // Windows may end the process as soon as WM_ENDSESSION has been answered. WM_CLOSE comes from taskkill.
    case WM_ENDSESSION:
      if (!wparam) return 0;
      [[fallthrough]];
    case WM_CLOSE:
      if (!stopped_) on_session_ending_();
      stop();
      return 0;
    default: return std::nullopt;
  }
}

void EventLoop::run_next_task() {
  Task task;
  {
    const std::lock_guard lock(mutex_);
    wake_posted_ = false;
    if (tasks_.empty() || stopped_) return;
    task = std::move(tasks_.front());
    tasks_.pop_front();
    // Before the task, which may itself run a modal loop.
    wake_if_needed();
  }
  task();
}

void EventLoop::wake_if_needed() {
  if (wake_target_ && !wake_posted_ && !tasks_.empty()) wake_posted_ = PostMessageW(wake_target_, wake_message, 0, 0);
}

}  // namespace orvane::webview2
