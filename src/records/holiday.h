/*
 * A holiday as a plain record with a JSON form. The date has no year, so one item can stand for
 * the same day in any year.
 */
#pragma once

#include <string>

#include "json/record.h"

namespace orvane {

struct HolidayItem {
  std::string id;
  std::string date_str;  // month and day, as in "01-01"
  std::string name;
  // Decides how date_str is to be read, yet starts out empty, so whoever makes an item must set
  // it.
  std::string calendar_type;
  std::string country;
  // Independent of is_day_off: either can be set without the other.
  bool is_festival = false;
  bool is_day_off = false;
  std::string color;
  bool is_custom = false;

  bool operator==(const HolidayItem&) const = default;
};

// clang-format off
template <>
inline constexpr auto json::form<HolidayItem> = json::record("HolidayItem",
    json::field<&HolidayItem::id>("id"),
    json::field<&HolidayItem::date_str>("date_str"),
    json::field<&HolidayItem::name>("name"),
    json::field<&HolidayItem::calendar_type>("calendar_type"),
    json::field<&HolidayItem::country>("country"),
    json::field<&HolidayItem::is_festival>("is_festival"),
    json::field<&HolidayItem::is_day_off>("is_day_off"),
    json::field<&HolidayItem::color>("color"),
    json::field<&HolidayItem::is_custom>("is_custom"));
// clang-format on

}  // namespace orvane
