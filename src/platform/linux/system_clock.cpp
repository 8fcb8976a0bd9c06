#include "platform/system_clock.h"

#include <ctime>

namespace orvane {

int SystemClock::utc_offset_at(Instant instant) const {
  tzset();  // localtime_r alone never notices a change of zone
  const std::time_t time = instant.seconds;
  std::tm local{};
  return localtime_r(&time, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

}  // namespace orvane
