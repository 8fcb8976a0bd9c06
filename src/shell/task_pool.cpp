#include "shell/task_pool.h"

#include <thread>

#include "base/contain.h"

namespace orvane {

constexpr std::size_t most_threads = 64;
constexpr std::chrono::seconds idle_lifetime(10);

void TaskPool::spawn(std::function<void()> task) {
  const std::lock_guard held(mutex_);
  if (unfinished_tasks_ >= threads_ && threads_ < most_threads) {
    std::thread([this] { work(); }).detach();
    ++threads_;
  }
  queue_.push_back(std::move(task));
  ++unfinished_tasks_;
  changed_.notify_all();
}

bool TaskPool::is_busy() const {
  const std::lock_guard held(mutex_);
  return unfinished_tasks_ > 0;
}

void TaskPool::finish() {
  std::unique_lock held(mutex_);
  finishing_ = true;
  changed_.notify_all();
  changed_.wait(held, [this] { return threads_ == 0; });
}

void TaskPool::work() {
  std::unique_lock held(mutex_);
  while (changed_.wait_for(held, idle_lifetime, [this] { return finishing_ || !queue_.empty(); }) && !queue_.empty()) {
    auto task = std::move(queue_.front());
    queue_.pop_front();
    held.unlock();
    ignore(contain_exceptions(task));
    task = nullptr;
    held.lock();
    --unfinished_tasks_;
  }
  --threads_;
  changed_.notify_all();
}

}  // namespace orvane
