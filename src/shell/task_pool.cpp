/*
 * Runs queued tasks on up to 64 threads, started on demand and ended after ten idle seconds. One
 * mutex guards the queue and the counts.
 */
#include "shell/task_pool.h"

#include <memory>

#include "base/contain.h"

namespace orvane {

constexpr std::size_t most_threads = 64;
constexpr std::chrono::seconds idle_lifetime(10);

void TaskPool::spawn(std::function<void()> task) {
  const std::lock_guard held(mutex_);
  // Unfinished tasks are those waiting or running. With 2 threads and 2 such tasks a third thread
  // starts; with 1, a thread is free.
  if (unfinished_tasks_ >= threads_ && threads_ < most_threads) {
    const auto thread = std::make_shared<std::thread>();
    *thread = std::thread([this, thread] { work(*thread); });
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
  if (last_to_end_.joinable()) last_to_end_.join();
}

void TaskPool::work(std::thread& self) {
  std::unique_lock held(mutex_);
  // Finishing does not drop tasks: a thread leaves only when the queue is empty.
  while (changed_.wait_for(held, idle_lifetime, [this] { return finishing_ || !queue_.empty(); }) && !queue_.empty()) {
    auto task = std::move(queue_.front());
    queue_.pop_front();
    held.unlock();
    ignore(contain_exceptions(task));
    // Destroys what the task captured while the lock is not held.
    task = nullptr;
    held.lock();
    --unfinished_tasks_;
  }
  std::thread previous = std::exchange(last_to_end_, std::move(self));
  --threads_;
  changed_.notify_all();
  held.unlock();
  if (previous.joinable()) previous.join();
}

}  // namespace orvane
