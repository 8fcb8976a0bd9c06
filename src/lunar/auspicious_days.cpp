/*
 * Rates the days of a solar month for a purpose and keeps those that score high enough. Each day
 * starts at 40 and gains or loses points for its star, its works or trực, and its lunar date.
 * Gains also leave a reason to show; losses leave none.
 */
#include "lunar/auspicious_days.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/text.h"
#include "lunar/almanac.h"

namespace orvane {
namespace {

struct Purpose {
  std::string_view key;
  std::vector<std::string_view> keywords;
};

const Purpose* find_purpose(std::string_view key) {
  static const Purpose purposes[] = {
      {"cau_tai", {"Cầu tài", "Thu nợ", "Nhập kho", "Khai trương"}},
      {"nhap_trach", {"Nhập trạch", "An vị", "Khai trương"}},
      {"ky_hop_dong", {"Ký hợp đồng", "Ký kết", "Họp bàn"}},
      {"dong_tho", {"Động thổ", "Khởi công", "Xây dựng"}},
      {"xuat_hanh", {"Xuất hành", "Gặp gỡ"}},
      {"cuoi_hoi", {"Cưới hỏi", "Đính hôn"}},
      {"khai_truong", {"Khai trương", "Cầu tài", "Ký kết"}},
  };
  // The array is static, so the pointer stays valid. Null stands for an unknown key and makes rate
  // judge the day in general.
  const auto found = std::ranges::find(purposes, key, &Purpose::key);
  return found == std::end(purposes) ? nullptr : found;
}

constexpr std::string_view generally_good_trucs[] = {"Trực Mãn", "Trực Khai", "Trực Định", "Trực Kiến", "Trực Thành"};
constexpr int tam_nuong_days[] = {3, 7, 13, 18, 22, 27};
constexpr int nguyet_ky_days[] = {5, 14, 23};
// A day without the hoàng đạo reward reaches this only when its works suit the purpose: 40 + 25 +
// 5 = 70. In a general search it stops at 40 + 20 + 5 = 65.
constexpr int passing_score = 70;

bool concerns(const std::vector<std::string>& works, const Purpose& purpose) {
  return std::ranges::any_of(works, [&](const std::string& work) {
    return std::ranges::any_of(purpose.keywords, [&](std::string_view keyword) { return contains(work, keyword); });
  });
}

AuspiciousDay rate(const LunarDayInfo& info, const Purpose* purpose) {
  AuspiciousDay day{
      .solar_date = fmt::format("{:04}-{:02}-{:02}", info.solar_year, info.solar_month, info.solar_day),
      .lunar_label = fmt::format("{}/{}{}", info.lunar_day, info.lunar_month, info.is_leap ? "N" : ""),
      .day_of_week_vi = info.day_of_week_vi,
      .can_chi_day = info.can_chi_day,
      .hoang_dao_star = info.hoang_dao_star,
      .truc_name = info.truc_name,
      .score = 40,
      .hoang_dao_hours = info.hoang_dao_hours,
  };
  const auto reward = [&day](int points, std::string reason) {
    day.score += points;
    day.reasons.push_back(std::move(reason));
  };

  if (info.hoang_dao_day) reward(30, info.hoang_dao_star);
  if (purpose) {
    if (concerns(info.good_works, *purpose)) reward(25, info.truc_name + " hợp việc này");
    // No gain makes up for this: 40 + 30 + 25 - 35 + 5 = 65 still misses the passing score.
    if (concerns(info.bad_works, *purpose)) day.score -= 35;
  } else if (std::ranges::count(generally_good_trucs, info.truc_name)) {
    reward(20, info.truc_name);
  }
  if (std::ranges::count(tam_nuong_days, info.lunar_day)) {
    day.score -= 15;
  } else if (std::ranges::count(nguyet_ky_days, info.lunar_day)) {
    day.score -= 25;
  } else {
    reward(5, "Không phạm Tam Nương, Nguyệt Kỵ");
  }
  return day;
}

}  // namespace

std::vector<AuspiciousDay> search_auspicious_days(int year, int month, std::string_view purpose) {
  std::vector<AuspiciousDay> days;
  for (const LunarDayInfo& info : build_lunar_month_info(year, month)) {
    AuspiciousDay day = rate(info, find_purpose(purpose));
    if (day.score >= passing_score) days.push_back(std::move(day));
  }
  // Stable, so days of equal score keep the order of the month's list.
  std::ranges::stable_sort(days, std::greater(), &AuspiciousDay::score);
  return days;
}

}  // namespace orvane
