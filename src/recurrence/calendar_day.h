#pragma once

#include "base/date.h"
#include "lunar/lunar.h"

namespace orvane {

// A day with everything that a recurrence rule asks about it.
struct CalendarDay {
  // Outside its table the lunar calendar is slow, so walks that have no use for it leave it out.
  enum class Lunar { Skipped, Included };

  explicit CalendarDay(Date date, Lunar wanted = Lunar::Included);
  // Much cheaper than building the next day anew.
  void advance();

  Date date;
  YearMonthDay solar;
  int solar_month_days;
  LunarDate lunar;  // all zero when skipped
};

// As events count them: Sunday is 1 and Saturday 7.
constexpr int weekday_number(Date date) {
  return date.iso_weekday() % 7 + 1;
}

}  // namespace orvane
