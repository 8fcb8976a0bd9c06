#include "lunar/almanac.h"

#include <fmt/core.h>

#include <span>

#include "lunar/almanac_vocabulary.h"
#include "lunar/astronomy.h"
#include "lunar/lunar.h"

namespace orvane {
namespace {

using namespace almanac;

int modulo(int value, int count) {
  return (value % count + count) % count;
}

// The entry of a cycle, counted on past its ends.
template <typename Entry, int Count>
const Entry& in_cycle(const Entry (&cycle)[Count], int position) {
  return cycle[modulo(position, Count)];
}

std::string can_chi(int stem, int branch) {
  return fmt::format("{} {}", in_cycle(stems, stem), in_cycle(branches, branch));
}

// A week belongs to the year of its Thursday.
int iso_week(Date date) {
  const Date thursday = date + (4 - date.iso_weekday());
  return (thursday - *Date::from_ymd(thursday.ymd().year, 1, 1)) / 7 + 1;
}

std::vector<std::string> list_of(const Works& works) {
  std::vector<std::string> list;
  for (const std::string_view work : works) {
    if (!work.empty()) list.emplace_back(work);
  }
  return list;
}

std::vector<std::string> format_hoang_dao_hours(std::span<const int> hours) {
  std::vector<std::string> texts;
  for (const int hour : hours) texts.push_back(fmt::format("{} ({})", branches[hour], hour_periods[hour]));
  return texts;
}

std::vector<DepartureHourEntry> build_departure_hours(int first_omen) {
  std::vector<DepartureHourEntry> entries;
  for (const std::string_view slot : departure_slots) {
    const Omen& omen = in_cycle(departure_omens, first_omen++);
    entries.push_back({std::string(slot), std::string(omen.name), std::string(omen.description), omen.is_good});
  }
  return entries;
}

}  // namespace

LunarDayInfo build_lunar_day_info(int year, int month, int day) {
  const DayNumber number = jdn_from_date(day, month, year);
  const LunarDate lunar = solar_to_lunar(day, month, year);
  const auto date = Date::from_ymd(year, month, day);
  const int weekday = modulo(number + 1, 7);
  const int branch = modulo(number + 1, 12);
  const int term = solar_term_of_day(number);
  // Thanh Long falls on Tý in the first month, and two branches later in each month after it.
  const Star& star = in_cycle(stars, branch - 2 * (lunar.month - 1));
  // Solar months count from Lập xuân, which begins Dần. Trực Kiến falls on the days with the month's own branch.
  const int solar_month_branch = 2 + modulo(term + 3, 24) / 2;
  const Truc& truc = in_cycle(trucs, branch - solar_month_branch);
  return {
      .solar_year = year,
      .solar_month = month,
      .solar_day = day,
      .lunar_year = lunar.year,
      .lunar_month = lunar.month,
      .lunar_day = lunar.day,
      .is_leap = lunar.is_leap,
      .month_days = lunar.month_days,
      .day_of_week = weekday,
      .day_of_week_vi = std::string(weekdays[weekday]),
      .week_of_year = date ? iso_week(*date) : 1,
      .can_chi_year = can_chi(lunar.year + 6, lunar.year + 8),
      .can_chi_month = can_chi(12 * lunar.year + lunar.month + 3, lunar.month + 1),
      .can_chi_day = can_chi(number + 9, branch),
      .can_chi_hour = can_chi(2 * number - 2, 0),
      .tiet_khi = std::string(solar_terms[term]),
      .hoang_dao_day = star.is_good,
      .hoang_dao_star = std::string(star.name),
      .hoang_dao_hours = format_hoang_dao_hours(good_hours[branch % 6]),
      .ngu_hanh_nap_am = std::string(nap_am[modulo(number + 49, 60) / 2]),
      .truc_name = std::string(truc.name),
      .good_works = list_of(truc.good_works),
      .bad_works = list_of(truc.bad_works),
      .xuat_hanh_hours = build_departure_hours(lunar.day + lunar.month + 4),
  };
}

std::vector<LunarDayInfo> build_lunar_month_info(int year, int month) {
  std::vector<LunarDayInfo> days;
  for (int day = 1; Date::from_ymd(year, month, day); ++day) days.push_back(build_lunar_day_info(year, month, day));
  return days;
}

}  // namespace orvane
