/*
 * Splits the system's time into whole seconds and nanoseconds, and shares one clock object across
 * the program.
 */
#include "platform/system_clock.h"

#include <chrono>

namespace orvane {

Instant SystemClock::now() const {
  const auto time = std::chrono::system_clock::now().time_since_epoch();
  // Rounds down, so the nanoseconds are never negative: a quarter second before the epoch gives -1
  // and 750,000,000.
  const auto seconds = std::chrono::floor<std::chrono::seconds>(time);
  return {seconds.count(), static_cast<std::int32_t>(std::chrono::nanoseconds(time - seconds).count())};
}

const Clock& system_clock() {
  static const SystemClock clock;
  return clock;
}

}  // namespace orvane
