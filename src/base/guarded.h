#pragma once

#include <exception>
#include <mutex>

#include "base/result.h"

namespace orvane {

// A value that can be reached only under its lock. When an exception leaves a scope that holds the lock, the value
// may be half changed, and the lock is poisoned for the rest of the run.
template <typename T, typename Mutex = std::mutex>
class Guarded {
 public:
  class Lock {
   public:
    Lock(Lock&&) = default;
    ~Lock() {
      if (held_ && std::uncaught_exceptions() > exceptions_at_start_) owner_->poisoned_ = true;
    }
    T& operator*() const { return owner_->value_; }
    T* operator->() const { return &owner_->value_; }

   private:
    friend Guarded;
    explicit Lock(Guarded& owner) : owner_(&owner), held_(owner.mutex_) {}
    Guarded* owner_;
    std::unique_lock<Mutex> held_;
    int exceptions_at_start_ = std::uncaught_exceptions();
  };

  Guarded() = default;
  explicit Guarded(T value) : value_(std::move(value)) {}

  Result<Lock> lock() {
    Lock held(*this);
    if (poisoned_) return fail("poisoned lock: another task failed inside");
    return held;
  }

  Lock lock_even_if_poisoned() { return Lock(*this); }

 private:
  Mutex mutex_;
  bool poisoned_ = false;
  T value_{};
};

}  // namespace orvane
