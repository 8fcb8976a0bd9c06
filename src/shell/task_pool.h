#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace orvane {

// Runs tasks that may block for minutes, so it starts a thread whenever all are busy and ends those left idle.
class TaskPool {
 public:
  ~TaskPool() { finish(); }

  void spawn(std::function<void()> task);
  bool is_busy() const;
  // Waits for every task and thread to end.
  void finish();

 private:
  void work(std::thread& self);

  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::function<void()>> queue_;
  std::thread last_to_end_;  // each thread that ends joins the one before it
  std::size_t threads_ = 0;
  std::size_t unfinished_tasks_ = 0;
  bool finishing_ = false;
};

}  // namespace orvane
