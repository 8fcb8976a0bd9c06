#include "lunar/lunar.h"

#include <algorithm>

#include "lunar/lunar_month.h"

namespace orvane {

LunarDate solar_to_lunar(int day, int month, int year) {
  // Far beyond the years of a Date the series diverge, and the search for a new moon would not end.
  year = std::clamp(year, -32767, 32767);
  const DayNumber number = jdn_from_date(day, month, year);
  const auto tabled = year_table::month_holding(number, year);
  const LunarMonth found = tabled ? *tabled : reckoning::month_holding(number, year);
  return {number - found.start + 1, found.number, found.year, found.is_leap, found.days};
}

std::optional<YearMonthDay> lunar_to_solar(int day, int month, int year, bool is_leap) {
  if (year < 1000 || year > 3000 || month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
  const auto found = year_table::covers(year) ? year_table::month_named(month, year, is_leap)
                                              : reckoning::month_named(month, year, is_leap);
  if (!found) return std::nullopt;
  return jd_to_date(found->start + std::min(day, found->days) - 1);
}

}  // namespace orvane
