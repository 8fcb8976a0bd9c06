#pragma once

#include <deque>
#include <map>
#include <mutex>

#include "shell/backend.h"
#include "shell/webview2/win32_window.h"

namespace orvane::webview2 {

// The message loop. Tasks and timers arrive as messages to a window, not to the thread, so that they also run while
// the system has a loop of its own going: during a drag, a menu or a message box.
class EventLoop {
 public:
  Result<void> open(Task on_session_ending);
  void run();
  void stop();

  // From any thread.
  void post(Task task);
  void post_after(std::chrono::milliseconds delay, Task task);

 private:
  std::optional<LRESULT> on_message(UINT message, WPARAM wparam);
  void run_next_task();
  void wake_if_needed();

  Task on_session_ending_;
  bool stopped_ = false;
  std::map<UINT_PTR, Task> timers_;
  UINT_PTR last_timer_ = 0;

  std::mutex mutex_;
  std::deque<Task> tasks_;
  HWND wake_target_ = nullptr;
  // At most one wake-up waits at a time, since a thread's queue holds only 10,000 messages.
  bool wake_posted_ = false;

  Win32Window window_;
};

}  // namespace orvane::webview2
