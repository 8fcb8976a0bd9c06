#pragma once

#include <exception>

#include "base/result.h"

namespace orvane {

// Runs work at a boundary that no exception may cross: a command, a thread, a callback of the system.
template <typename Work>
Result<void> contain_exceptions(Work&& work) {
  try {
    work();
    return {};
  } catch (const std::exception& exception) {
    return fail("task failed: {}", exception.what());
  } catch (...) {
    return fail("task failed");
  }
}

}  // namespace orvane
