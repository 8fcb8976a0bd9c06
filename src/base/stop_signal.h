#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

#include "base/contain.h"

namespace orvane {

// A flag that goes up once and wakes everybody who sleeps on it.
class StopSignal {
 public:
  void raise() {
    const std::lock_guard held(mutex_);
    raised_ = true;
    changed_.notify_all();
  }

  bool raised() const {
    const std::lock_guard held(mutex_);
    return raised_;
  }

  // False when the signal cut the sleep short.
  bool sleep_for(std::chrono::milliseconds time) const {
    std::unique_lock held(mutex_);
    return !changed_.wait_for(held, time, [this] { return raised_; });
  }

  // The body of a background thread. A tick that throws does not end it.
  template <typename Tick>
  void repeat_every(std::chrono::milliseconds period, Tick tick) const {
    while (sleep_for(period)) ignore(contain_exceptions(tick));
  }

 private:
  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  bool raised_ = false;
};

}  // namespace orvane
