#pragma once

#include <vector>

#include "base/time.h"

namespace orvane {

// The current time and the computer's time zone. Passed in, so that tests can set both.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual Instant now() const = 0;
  virtual int utc_offset_at(Instant instant) const = 0;

  LocalTime local(Instant instant) const { return LocalTime::at(instant, utc_offset_at(instant)); }
  LocalTime local_now() const { return local(now()); }
  Date today() const { return local_now().date; }
  // For created_at, updated_at and the like.
  std::string timestamp() const { return local_now().rfc3339(); }

  // When the wall clock shows that time, earliest first: never in a skipped hour and twice in a repeated one.
  std::vector<Instant> instants_of(Date date, int seconds_of_day) const;
};

}  // namespace orvane
