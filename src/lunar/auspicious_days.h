#pragma once

#include <string>
#include <vector>

#include "json/record.h"

namespace orvane {

struct AuspiciousDay {
  std::string solar_date;
  std::string lunar_label;
  std::string day_of_week_vi;
  std::string can_chi_day;
  std::string hoang_dao_star;
  std::string truc_name;
  int score = 0;
  std::vector<std::string> reasons;
  std::vector<std::string> hoang_dao_hours;
};

template <>
inline constexpr auto json::form<AuspiciousDay> = json::record(
    "AuspiciousDay", json::field<&AuspiciousDay::solar_date>("solar_date"),
    json::field<&AuspiciousDay::lunar_label>("lunar_label"),
    json::field<&AuspiciousDay::day_of_week_vi>("day_of_week_vi"),
    json::field<&AuspiciousDay::can_chi_day>("can_chi_day"),
    json::field<&AuspiciousDay::hoang_dao_star>("hoang_dao_star"), json::field<&AuspiciousDay::truc_name>("truc_name"),
    json::field<&AuspiciousDay::score>("score"), json::field<&AuspiciousDay::reasons>("reasons"),
    json::field<&AuspiciousDay::hoang_dao_hours>("hoang_dao_hours"));

// The good days of a solar month, best first. An unknown purpose searches for days that are good in general.
std::vector<AuspiciousDay> search_auspicious_days(int year, int month, std::string_view purpose);

}  // namespace orvane
