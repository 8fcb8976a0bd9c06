#include <array>
#include <cmath>
#include <optional>

#include "lunar/astronomy.h"
#include "lunar/lunar_month.h"

// A month begins on the day of a new moon, and month 11 holds the winter solstice. When 13 months lie between two
// months 11, the first without a major solar term is the leap month.
namespace orvane::reckoning {
namespace {

bool begins_after_solstice(int lunation) {
  return sector_at_day_start(new_moon_day(lunation)) >= 9;
}

int lunation_beginning_on(DayNumber start) {
  constexpr double half_a_month = 14.765;
  return mean_lunation_at(start + half_a_month);
}

DayNumber lunar_month11_start(int solar_year) {
  int lunation = mean_lunation_at(jdn_from_date(31, 12, solar_year));
  while (begins_after_solstice(lunation)) --lunation;
  while (!begins_after_solstice(lunation + 1)) ++lunation;
  return new_moon_day(lunation);
}

// Counted from month 11: the first month that begins in the same sector as the next one.
int leap_month_offset(DayNumber month11) {
  const int first = lunation_beginning_on(month11);
  int sector = sector_at_day_start(new_moon_day(first + 1));
  for (int offset = 1; offset <= 12; ++offset) {
    const int next = sector_at_day_start(new_moon_day(first + offset + 1));
    if (next == sector) return offset;
    sector = next;
  }
  return 13;
}

std::optional<int> leap_offset_between(DayNumber month11, DayNumber next_month11) {
  if (next_month11 - month11 <= 365) return std::nullopt;
  return leap_month_offset(month11);
}

// What a walk through the years asks again and again: the months 11 that open and close a year, and its leap month.
struct SolsticeYear {
  int year = 0;
  DayNumber month11 = 0;
  std::optional<int> leap;
};

const SolsticeYear& solstice_year(int year) {
  thread_local std::array<std::optional<SolsticeYear>, 8> recent;
  std::optional<SolsticeYear>& slot = recent[static_cast<unsigned>(year) % recent.size()];
  if (!slot || slot->year != year) {
    const DayNumber month11 = lunar_month11_start(year), next = lunar_month11_start(year + 1);
    slot = SolsticeYear{year, month11, leap_offset_between(month11, next)};
  }
  return *slot;
}

int length_of(int lunation, DayNumber start) {
  return new_moon_day(lunation + 1) - start < 30 ? 29 : 30;
}

}  // namespace

LunarMonth month_holding(DayNumber day, int solar_year) {
  int lunation = mean_lunation_at(day) + 1;
  while (new_moon_day(lunation) > day) --lunation;
  while (new_moon_day(lunation + 1) <= day) ++lunation;
  const DayNumber start = new_moon_day(lunation);

  const bool is_past = solstice_year(solar_year).month11 < start;
  const SolsticeYear& year = solstice_year(is_past ? solar_year : solar_year - 1);
  const DayNumber month11 = year.month11;
  const std::optional<int> leap = year.leap;

  const auto offset = static_cast<int>(std::floor((start - month11) / 29.0));
  int number = offset + (leap && offset >= *leap ? 10 : 11);
  if (number > 12) number -= 12;
  const bool is_of_old_year = number >= 11 && offset < 4;
  return {start, length_of(lunation, start), number, solar_year + is_past - is_of_old_year, leap == offset};
}

std::optional<LunarMonth> month_named(int number, int lunar_year, bool is_leap) {
  const SolsticeYear& year = solstice_year(number >= 11 ? lunar_year : lunar_year - 1);
  const std::optional<int> leap = year.leap;

  int offset = (number + 1) % 12;
  if (is_leap && leap != offset + 1) return std::nullopt;
  if (is_leap || (leap && offset >= *leap)) ++offset;
  const int lunation = lunation_beginning_on(year.month11) + offset;
  const DayNumber start = new_moon_day(lunation);
  return LunarMonth{start, length_of(lunation, start), number, lunar_year, is_leap};
}

}  // namespace orvane::reckoning
