#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "shell/backend.h"

namespace orvane {

// Carries work from any thread to a back end's event loop, and lets no exception into the system's code.
class EventLoop {
 public:
  explicit EventLoop(Backend& backend) : backend_(backend) {}

  void adopt_this_thread() { thread_ = std::this_thread::get_id(); }
  void run();

  // At once on the loop's own thread, and posted from any other.
  void run_soon(Task task);
  // An exception reaches the caller. Once the loop has ended, other threads' tasks are dropped.
  void run_and_wait(const Task& task);
  void post_after(std::chrono::milliseconds delay, Task task);

 private:
  bool is_this_thread() const { return thread_ == std::this_thread::get_id(); }

  Backend& backend_;
  std::atomic<std::thread::id> thread_;
  std::mutex mutex_;
  std::condition_variable changed_;
  bool ended_ = false;
};

}  // namespace orvane
