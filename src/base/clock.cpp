#include "base/clock.h"

namespace orvane {

std::vector<Instant> Clock::instants_of(Date date, int seconds_of_day) const {
  const std::int64_t wall = date.days_since_1970() * seconds_per_day + seconds_of_day;
  std::vector<Instant> instants;
  // No zone changes its offset twice in two days, so only the offsets on either side can apply.
  for (const std::int64_t side : {-seconds_per_day, seconds_per_day}) {
    const int offset = utc_offset_at({wall + side});
    const Instant candidate{wall - offset};
    if (!instants.empty() && instants.back() == candidate) continue;
    if (utc_offset_at(candidate) == offset) instants.push_back(candidate);
  }
  return instants;
}

}  // namespace orvane
