#pragma once

#include <functional>
#include <memory>

namespace orvane {

// While it lives, this process is the user's one running instance.
struct InstanceGuard {
  virtual ~InstanceGuard() = default;
};

// Null when another instance runs; its hub has then been brought forward. Windows lets the second start do that
// itself. On Linux the first instance is asked to: `show_hub` is called there, on a thread of the guard.
// When the system cannot give a guard, the start goes on with one that guards nothing.
std::unique_ptr<InstanceGuard> acquire_single_instance(std::function<void()> show_hub);

}  // namespace orvane
