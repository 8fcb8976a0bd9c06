/*
 * Answers questions about the lunar calendar by calculation alone, without using the App. Each
 * handler checks its numbers before it calls the lunar code, and the two that return lists answer
 * bad input with an empty list where the other two give an error.
 */
#include "commands/command.h"
#include "lunar/almanac.h"
#include "lunar/auspicious_days.h"
#include "lunar/lunar.h"

namespace orvane {
namespace {

// Both ends are included. The month is at most 12 once this has passed, so the casts to int below
// lose nothing.
bool is_supported(std::int32_t year, std::uint32_t month) {
  return year >= 1800 && year <= 2200 && month >= 1 && month <= 12;
}

std::vector<LunarDayInfo> get_month_lunar_grid(App&, std::int32_t year, std::uint32_t month) {
  if (!is_supported(year, month)) return {};
  return build_lunar_month_info(year, static_cast<int>(month));
}

// The range check lets 29 February 2023 through; from_ymd is what refuses it, as that year has no
// such day.
Result<LunarDayInfo> get_lunar_info(App&, std::int32_t year, std::uint32_t month, std::uint32_t day) {
  if (!is_supported(year, month) || !Date::from_ymd(year, month, day)) {
    return fail("Ngày dương lịch không hợp lệ (hỗ trợ năm 1800–2200).");
  }
  return build_lunar_day_info(year, static_cast<int>(month), static_cast<int>(day));
}

// Year and month here are lunar, and a lunar month has at most 30 days. Whether this month has a
// 30th, or a leap twin, is left to lunar_to_solar, which gives nothing if not. The solar year can
// be the next one: 30/12 of lunar 2023 is 9 February 2024.
Result<LunarDayInfo> convert_lunar_to_solar_cmd(App&, std::int32_t year, std::uint32_t month, std::uint32_t day,
                                                bool is_leap) {
  if (!is_supported(year, month) || day < 1 || day > 30)
    return fail("Ngày âm lịch không hợp lệ (hỗ trợ năm 1800–2200).");
  const auto solar = lunar_to_solar(static_cast<int>(day), static_cast<int>(month), year, is_leap);
  if (!solar) return fail("Ngày âm lịch hoặc tháng nhuận không tồn tại trong năm này");
  return build_lunar_day_info(solar->year, solar->month, solar->day);
}

std::vector<AuspiciousDay> find_auspicious_days_cmd(App&, std::int32_t year, std::uint32_t month,
                                                    const std::string& purpose) {
  if (!is_supported(year, month)) return {};
  return search_auspicious_days(year, static_cast<int>(month), purpose);
}

}  // namespace

Commands lunar_commands() {
  static constexpr Command rows[] = {
      sync_command<get_month_lunar_grid>("get_month_lunar_grid", "year", "month"),
      sync_command<get_lunar_info>("get_lunar_info", "year", "month", "day"),
      sync_command<convert_lunar_to_solar_cmd>("convert_lunar_to_solar_cmd", "year", "month", "day", "isLeap"),
      sync_command<find_auspicious_days_cmd>("find_auspicious_days_cmd", "year", "month", "purpose"),
  };
  return rows;
}

}  // namespace orvane
