#pragma once

#include <optional>

#include "lunar/day_number.h"

// Two ways to find a lunar month, which agree wherever both apply.
namespace orvane {

struct LunarMonth {
  DayNumber start = 0;
  int days = 0;
  int number = 0;
  int year = 0;
  bool is_leap = false;
  bool operator==(const LunarMonth&) const = default;
};

// Quick, for the lunar years 1900 to 2200.
namespace year_table {
bool covers(int lunar_year);
std::optional<LunarMonth> month_holding(DayNumber day, int solar_year);
std::optional<LunarMonth> month_named(int number, int lunar_year, bool is_leap);
}  // namespace year_table

// From new moons and solar terms, for any year.
namespace reckoning {
LunarMonth month_holding(DayNumber day, int solar_year);
std::optional<LunarMonth> month_named(int number, int lunar_year, bool is_leap);
}  // namespace reckoning

}  // namespace orvane
