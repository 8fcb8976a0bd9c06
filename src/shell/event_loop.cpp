#include "shell/event_loop.h"

#include <future>

#include "base/contain.h"

namespace orvane {

static Task contained(Task task) {
  return [task = std::move(task)] { ignore(contain_exceptions(task)); };
}

void EventLoop::run() {
  backend_.run();
  const std::lock_guard held(mutex_);
  ended_ = true;
  changed_.notify_all();
}

void EventLoop::run_soon(Task task) {
  is_this_thread() ? task() : backend_.post(contained(std::move(task)));
}

void EventLoop::post_after(std::chrono::milliseconds delay, Task task) {
  backend_.post_after(delay, contained(std::move(task)));
}

void EventLoop::run_and_wait(const Task& task) {
  if (is_this_thread()) return task();

  const auto work = std::make_shared<std::packaged_task<void()>>(task);
  auto outcome = work->get_future();
  const auto done = std::make_shared<bool>(false);
  backend_.post([this, work, done] {
    if (ended_) return;  // the caller has left, and with it what the task refers to
    (*work)();
    const std::lock_guard held(mutex_);
    *done = true;
    changed_.notify_all();
  });

  std::unique_lock held(mutex_);
  changed_.wait(held, [&] { return *done || ended_; });
  if (*done) outcome.get();
}

}  // namespace orvane
