#include "lunar/lunar.h"

#include <gmock/gmock.h>

#include "json/json.h"
#include "lunar/almanac.h"
#include "lunar/auspicious_days.h"
#include "lunar/lunar_month.h"

namespace orvane {
namespace {

using testing::ElementsAre;

TEST(LunarYearTable, EqualsTheAstronomyOnEveryDay) {
  int days = 0;
  for (DayNumber day = jdn_from_date(31, 1, 1900);; ++day, ++days) {
    const int year = jd_to_date(day).year;
    const auto tabled = year_table::month_holding(day, year);
    if (!tabled) break;
    ASSERT_EQ(*tabled, reckoning::month_holding(day, year)) << "day number " << day;
    if (day == tabled->start) {
      ASSERT_EQ(*tabled, reckoning::month_named(tabled->number, tabled->year, tabled->is_leap));
    }
  }
  EXPECT_EQ(days, 109'942);
}

TEST(Lunar, ConvertsKnownDatesBothWays) {
  const struct {
    YearMonthDay solar, lunar;
    bool is_leap = false;
  } cases[] = {
      {{2025, 1, 29}, {2025, 1, 1}},
      {{1985, 1, 21}, {1985, 1, 1}},  // a month before the Chinese New Year
      {{2025, 6, 25}, {2025, 6, 1}},
      {{2025, 7, 25}, {2025, 6, 1}, true},
      {{2033, 12, 22}, {2033, 11, 1}, true},
      // The seams of the table.
      {{1900, 1, 30}, {1899, 12, 30}},
      {{1900, 1, 31}, {1900, 1, 1}},
      {{2200, 2, 15}, {2200, 1, 1}},
      {{2201, 2, 4}, {2201, 1, 1}},
      // New moons seconds before midnight.
      {{1967, 7, 6}, {1967, 5, 29}},
      {{1967, 7, 7}, {1967, 6, 1}},
      {{2242, 7, 27}, {2242, 6, 29}},
      {{2242, 7, 28}, {2242, 7, 1}},
      // Far from the table; the first two are Julian dates.
      {{1000, 2, 8}, {1000, 1, 1}},
      {{1404, 1, 13}, {1403, 12, 1}, true},
      {{1800, 1, 25}, {1800, 1, 1}},
      {{2242, 12, 23}, {2242, 11, 1}, true},
      {{3000, 1, 27}, {3000, 1, 1}},
  };
  for (const auto& [solar, lunar, is_leap] : cases) {
    SCOPED_TRACE(fmt::format("{}-{}-{}", solar.year, solar.month, solar.day));
    const LunarDate found = solar_to_lunar(solar.day, solar.month, solar.year);
    EXPECT_EQ(found, (LunarDate{lunar.day, lunar.month, lunar.year, is_leap, found.month_days}));
    EXPECT_EQ(lunar_to_solar(lunar.day, lunar.month, lunar.year, is_leap), solar);
  }
}

TEST(Lunar, ClampsLateDaysAndRefusesWhatDoesNotExist) {
  EXPECT_EQ(lunar_to_solar(30, 2, 2025, false), (YearMonthDay{2025, 3, 28}));
  EXPECT_EQ(lunar_to_solar(31, 1, 2025, false), (YearMonthDay{2025, 2, 27}));
  EXPECT_FALSE(lunar_to_solar(1, 5, 2025, true));
  EXPECT_FALSE(lunar_to_solar(1, 12, 2242, true));
  EXPECT_FALSE(lunar_to_solar(1, 1, 999, false));
  EXPECT_FALSE(lunar_to_solar(1, 1, 3001, false));
  EXPECT_FALSE(lunar_to_solar(1, 13, 2025, false));
  EXPECT_FALSE(lunar_to_solar(32, 1, 2025, false));
}

TEST(Lunar, AnswersForAnyYear) {
  const LunarDate first = solar_to_lunar(1, 1, 1);
  EXPECT_EQ((YearMonthDay{first.year, first.month, first.day}), (YearMonthDay{0, 11, 19}));
  for (const int year : {INT32_MIN, -32767, 9999, 32767, INT32_MAX}) EXPECT_GE(solar_to_lunar(31, 12, year).day, 1);
}

TEST(Almanac, WritesNewYear2025) {
  const std::string text = json::to_text(build_lunar_day_info(2025, 1, 29));
  EXPECT_THAT(
      text,
      testing::StartsWith(
          R"x({"solar_year":2025,"solar_month":1,"solar_day":29,"lunar_year":2025,"lunar_month":1,"lunar_day":1,)x"
          R"x("is_leap":false,"month_days":30,"day_of_week":3,"day_of_week_vi":"Thứ tư","week_of_year":5,)x"
          R"x("can_chi_year":"Ất Tỵ","can_chi_month":"Mậu Dần","can_chi_day":"Mậu Tuất","can_chi_hour":"Nhâm Tý",)x"
          R"x("tiet_khi":"Đại hàn","hoang_dao_day":true,"hoang_dao_star":"Tư Mệnh Hoàng Đạo","hoang_dao_hours":[)x"
          R"x("Dần (03:00-05:00)","Thìn (07:00-09:00)","Tỵ (09:00-11:00)","Thân (15:00-17:00)","Dậu (17:00-19:00)",)x"
          R"x("Hợi (21:00-23:00)"],"ngu_hanh_nap_am":"Bình Địa Mộc (Gỗ đồng bằng)","truc_name":"Trực Thu",)x"
          R"x("good_works":["Thu nợ","Nhập kho","Cất trữ tài sản","Học tập"],)x"
          R"x("bad_works":["Khai trương","Xuất hành xa","An táng"],)x"
          R"x("xuat_hanh_hours":[{"slot":"23:00-01:00 & 11:00-13:00 (Tý - Ngọ)","name":"Đại An","desc":"Mọi việc)x"));
}

TEST(Almanac, FollowsTheSunAndTheLunarMonth) {
  const auto summary = [](int year, int month, int day) {
    const LunarDayInfo info = build_lunar_day_info(year, month, day);
    return fmt::format("{}, {}, {}, week {}", info.can_chi_month, info.tiet_khi, info.truc_name, info.week_of_year);
  };
  // Lập xuân begins in the evening, and the trực repeats on that day.
  EXPECT_EQ(summary(2025, 2, 2), "Mậu Dần, Đại hàn, Trực Trừ, week 5");
  EXPECT_EQ(summary(2025, 2, 3), "Mậu Dần, Lập xuân, Trực Trừ, week 6");
  EXPECT_EQ(summary(2025, 7, 25), "Quý Mùi, Đại thử, Trực Kiến, week 30");
  EXPECT_EQ(summary(2025, 1, 1), "Đinh Sửu, Đông chí, Trực Phá, week 1");
  EXPECT_EQ(build_lunar_day_info(2025, 1, 1).hoang_dao_star, "Thiên Lao Hắc Đạo");
  EXPECT_EQ(build_lunar_day_info(2021, 1, 1).week_of_year, 53);
  EXPECT_EQ(build_lunar_day_info(2025, 12, 29).week_of_year, 1);
}

std::vector<std::string> ranking(int year, int month, std::string_view purpose) {
  std::vector<std::string> lines;
  for (const AuspiciousDay& day : search_auspicious_days(year, month, purpose)) {
    lines.push_back(fmt::format("{} {} {}", day.solar_date, day.lunar_label, day.score));
  }
  return lines;
}

TEST(AuspiciousDays, RankByScoreThenDate) {
  const auto general = ranking(2025, 2, "");
  ASSERT_EQ(general.size(), 12u);
  EXPECT_THAT(std::span(general).first(4),
              ElementsAre("2025-02-01 4/1 95", "2025-02-12 15/1 95", "2025-02-16 19/1 95", "2025-02-22 25/1 95"));
  EXPECT_THAT(general, testing::Contains("2025-02-04 7/1 75"));
  EXPECT_EQ(ranking(2025, 2, "KHAI_TRUONG"), general);
  EXPECT_THAT(ranking(2025, 8, ""), testing::Contains(testing::HasSubstr("/6N ")));
}

TEST(AuspiciousDays, WeighThePurpose) {
  EXPECT_THAT(search_auspicious_days(2025, 2, "khai_truong").at(0).reasons,
              ElementsAre("Thanh Long Hoàng Đạo", "Trực Khai hợp việc này", "Không phạm Tam Nương, Nguyệt Kỵ"));
  EXPECT_THAT(ranking(2025, 2, "khai_truong"), testing::IsSupersetOf({"2025-02-12 15/1 100", "2025-02-28 1/2 70"}));
  for (const AuspiciousDay& day : search_auspicious_days(2025, 2, "ky_hop_dong")) EXPECT_NE(day.truc_name, "Trực Trừ");
}

}  // namespace
}  // namespace orvane
