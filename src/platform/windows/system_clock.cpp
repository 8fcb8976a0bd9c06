#include "platform/system_clock.h"

#include <windows.h>

#include <algorithm>

#include "platform/windows/zone_rules.h"

namespace orvane {

// The C runtime mishandles zones and dates before 1970.
int SystemClock::utc_offset_at(Instant instant) const {
  constexpr std::int64_t seconds_from_1601 = 11'644'473'600;
  constexpr std::int64_t start_of_9999 = 253'370'764'800;
  const Instant known{std::clamp(instant.seconds, 2 * seconds_per_day - seconds_from_1601, start_of_9999)};
  const LocalTime time = LocalTime::at(known, 0);
  const auto [year, month, day] = time.date.ymd();
  const auto word = [](int number) { return static_cast<WORD>(number); };
  const SYSTEMTIME utc{word(year), word(month), 0, word(day), word(time.hour), word(time.minute), word(time.second), 0};

  const auto rules = system_zone_rules().of_year(utc.wYear, std::chrono::steady_clock::now());
  SYSTEMTIME local{};
  if (!SystemTimeToTzSpecificLocalTime(rules ? &*rules : nullptr, &utc, &local)) return 0;
  const Date date = Date::from_ymd(local.wYear, local.wMonth, local.wDay).value_or(time.date);
  return static_cast<int>(LocalTime{date, local.wHour, local.wMinute, local.wSecond}.instant().seconds - known.seconds);
}

}  // namespace orvane
