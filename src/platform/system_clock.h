#pragma once

#include "base/clock.h"

namespace orvane {

// Follows changes of the computer's time and zone while the program runs.
class SystemClock final : public Clock {
 public:
  Instant now() const override;
  int utc_offset_at(Instant instant) const override;
};

const Clock& system_clock();

}  // namespace orvane
