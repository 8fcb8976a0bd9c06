/*
 * Converts civil dates to day numbers and back in integer arithmetic. Both functions count years
 * from March, so that the leap day comes last in its year, and switch calendars at
 * first_gregorian_day.
 */
#pragma once

#include "base/date.h"

namespace orvane {

// The Julian day number of a civil date. Dates before 15 October 1582 belong to the Julian calendar.
using DayNumber = int;

inline constexpr DayNumber first_gregorian_day = 2'299'161;

constexpr DayNumber jdn_from_date(int day, int month, int year) {
  const int before_march = (14 - month) / 12;
  const std::int64_t years = std::int64_t{year} + 4800 - before_march;
  const std::int64_t base = day + (153 * (month + 12 * before_march - 3) + 2) / 5 + 365 * years + years / 4;
  const std::int64_t gregorian = base - years / 100 + years / 400 - 32045;
  // The ten dates skipped in 1582 are read as Julian: 5 October gives 2299161, the same day as 15
  // October.
  return static_cast<DayNumber>(gregorian >= first_gregorian_day ? gregorian : base - 32083);
}

constexpr YearMonthDay jd_to_date(DayNumber number) {
  const bool gregorian = number >= first_gregorian_day;
  const std::int64_t n = number;
  const std::int64_t centuries = gregorian ? (4 * n + 128'179) / 146'097 : 0;
  const std::int64_t days = gregorian ? n + 32044 - 146'097 * centuries / 4 : n + 32082;
  const std::int64_t years = (4 * days + 3) / 1461;
  const auto since_march = static_cast<int>(days - 1461 * years / 4);
  const int months = (5 * since_march + 2) / 153;
  // Months count from March as 0, so 10 and 11 are January and February of the next year.
  return {static_cast<int>(100 * centuries - 4800 + years + months / 10), months + 3 - 12 * (months / 10),
          since_march - (153 * months + 2) / 5 + 1};
}

}  // namespace orvane
