#pragma once

#include <string>
#include <vector>

#include "base/date.h"
#include "json/record.h"

namespace orvane {

struct DepartureHourEntry {
  std::string slot;
  std::string name;
  std::string desc;
  bool is_good = false;
};

template <>
inline constexpr auto json::form<DepartureHourEntry> =
    json::record("DepartureHourEntry", json::field<&DepartureHourEntry::slot>("slot"),
                 json::field<&DepartureHourEntry::name>("name"), json::field<&DepartureHourEntry::desc>("desc"),
                 json::field<&DepartureHourEntry::is_good>("is_good"));

// The almanac of one solar date. Its day_of_week is 0 for Sunday.
struct LunarDayInfo {
  int solar_year = 0;
  int solar_month = 0;
  int solar_day = 0;
  int lunar_year = 0;
  int lunar_month = 0;
  int lunar_day = 0;
  bool is_leap = false;
  int month_days = 0;
  int day_of_week = 0;
  std::string day_of_week_vi;
  int week_of_year = 0;
  std::string can_chi_year;
  std::string can_chi_month;
  std::string can_chi_day;
  std::string can_chi_hour;
  std::string tiet_khi;
  bool hoang_dao_day = false;
  std::string hoang_dao_star;
  std::vector<std::string> hoang_dao_hours;
  std::string ngu_hanh_nap_am;
  std::string truc_name;
  std::vector<std::string> good_works;
  std::vector<std::string> bad_works;
  std::vector<DepartureHourEntry> xuat_hanh_hours;
};

template <>
inline constexpr auto json::form<LunarDayInfo> = json::record(
    "LunarDayInfo", json::field<&LunarDayInfo::solar_year>("solar_year"),
    json::field<&LunarDayInfo::solar_month>("solar_month"), json::field<&LunarDayInfo::solar_day>("solar_day"),
    json::field<&LunarDayInfo::lunar_year>("lunar_year"), json::field<&LunarDayInfo::lunar_month>("lunar_month"),
    json::field<&LunarDayInfo::lunar_day>("lunar_day"), json::field<&LunarDayInfo::is_leap>("is_leap"),
    json::field<&LunarDayInfo::month_days>("month_days"), json::field<&LunarDayInfo::day_of_week>("day_of_week"),
    json::field<&LunarDayInfo::day_of_week_vi>("day_of_week_vi"),
    json::field<&LunarDayInfo::week_of_year>("week_of_year"), json::field<&LunarDayInfo::can_chi_year>("can_chi_year"),
    json::field<&LunarDayInfo::can_chi_month>("can_chi_month"), json::field<&LunarDayInfo::can_chi_day>("can_chi_day"),
    json::field<&LunarDayInfo::can_chi_hour>("can_chi_hour"), json::field<&LunarDayInfo::tiet_khi>("tiet_khi"),
    json::field<&LunarDayInfo::hoang_dao_day>("hoang_dao_day"),
    json::field<&LunarDayInfo::hoang_dao_star>("hoang_dao_star"),
    json::field<&LunarDayInfo::hoang_dao_hours>("hoang_dao_hours"),
    json::field<&LunarDayInfo::ngu_hanh_nap_am>("ngu_hanh_nap_am"), json::field<&LunarDayInfo::truc_name>("truc_name"),
    json::field<&LunarDayInfo::good_works>("good_works"), json::field<&LunarDayInfo::bad_works>("bad_works"),
    json::field<&LunarDayInfo::xuat_hanh_hours>("xuat_hanh_hours"));

LunarDayInfo build_lunar_day_info(int year, int month, int day);
// Every day of a solar month, in order.
std::vector<LunarDayInfo> build_lunar_month_info(int year, int month);

}  // namespace orvane
