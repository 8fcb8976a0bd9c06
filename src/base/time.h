#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/date.h"

namespace orvane {

inline constexpr std::int64_t seconds_per_day = 86'400;

// A moment, counted from 1970-01-01 00:00 UTC.
struct Instant {
  std::int64_t seconds = 0;
  std::int32_t nanoseconds = 0;

  std::int64_t milliseconds() const { return seconds * 1000 + nanoseconds / 1'000'000; }
  auto operator<=>(const Instant&) const = default;
};

// The seconds since midnight of an event's "HH:MM", with the hour 0 to 23 and the minute 0 to 59.
std::optional<int> seconds_of_day(std::string_view hours_and_minutes);

// What a wall clock shows, with its distance from UTC.
struct LocalTime {
  Date date;
  int hour = 0;
  int minute = 0;
  int second = 0;
  std::int32_t nanoseconds = 0;
  int utc_offset_seconds = 0;

  static LocalTime at(Instant instant, int utc_offset_seconds);
  static std::optional<LocalTime> parse_rfc3339(std::string_view text);

  Instant instant() const;
  // Knows %Y, %m, %d, %H, %M, %S and %:z (the offset as +HH:MM).
  std::string format(std::string_view pattern) const;
  // The form of record timestamps: never "Z", and 3, 6 or 9 fraction digits only when there is a fraction.
  std::string rfc3339() const;
};

}  // namespace orvane
