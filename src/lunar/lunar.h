#pragma once

#include <optional>

#include "base/date.h"

// The Vietnamese lunar calendar. Solar dates before 15 October 1582 are read and given in the Julian calendar.
namespace orvane {

struct LunarDate {
  int day = 0;
  int month = 0;  // a leap month has the number of the month that it follows
  int year = 0;
  bool is_leap = false;
  int month_days = 0;
  bool operator==(const LunarDate&) const = default;
};

LunarDate solar_to_lunar(int day, int month, int year);

inline LunarDate solar_to_lunar(Date date) {
  const auto [year, month, day] = date.ymd();
  return solar_to_lunar(day, month, year);
}

// Nothing outside the years 1000 to 3000, or for a leap month that the year lacks. A day from 1 to 31 that the month
// is too short for gives its last day.
std::optional<YearMonthDay> lunar_to_solar(int day, int month, int year, bool is_leap);

}  // namespace orvane
