#include <gtest/gtest.h>

#include "support/fake_clock.h"

namespace orvane {

TEST(Date, ParsesAndCounts) {
  EXPECT_EQ(Date::parse("2024-2-29")->text(), "2024-02-29");
  EXPECT_EQ(Date::parse("1800-01-01")->iso_weekday(), 3);
  EXPECT_EQ(Date::parse("2025-06-15")->iso_weekday(), 7);
  for (const auto* text : {"", "2025-02-29", "2025-13-01", "2025-01-01 ", "20250-01-01", "+2147483647-01-01"}) {
    EXPECT_FALSE(Date::parse(text)) << text;
  }
  EXPECT_EQ((Date() + 4294967295).text(), "+32767-12-31");
  EXPECT_EQ((Date() - 4294967295).text(), "-32767-01-01");
}

TEST(LocalTime, RewritesTimestampsInTheStoredForm) {
  for (const auto& [given, stored] : {std::pair{"2025-01-29T00:00:00Z", "2025-01-29T00:00:00+00:00"},
                                      {"1969-12-31t23:59:59.5-03:30", "1969-12-31T23:59:59.500-03:30"},
                                      {"9999-12-31 23:00:00.0000010009+07:00", "9999-12-31T23:00:00.000001+07:00"}}) {
    const LocalTime time = LocalTime::parse_rfc3339(given).value();
    EXPECT_EQ(LocalTime::at(time.instant(), time.utc_offset_seconds).rfc3339(), stored);
  }
  for (const auto* text : {"2025-01-29T00:00:00", "2025-01-29T24:00:00Z", "2025-01-29T00:00:00.Z", "2025-01-29"}) {
    EXPECT_FALSE(LocalTime::parse_rfc3339(text)) << text;
  }
}

TEST(Clock, KnowsSkippedAndRepeatedHours) {
  const auto utc = [](const char* text) { return LocalTime::parse_rfc3339(text)->instant(); };
  FakeClock clock;
  clock.zone = [&](Instant at) {
    return at >= utc("2025-03-30T01:00:00Z") && at < utc("2025-10-26T01:00:00Z") ? 7200 : 3600;
  };
  const int half_past_two = 9000;
  EXPECT_TRUE(clock.instants_of(*Date::parse("2025-03-30"), half_past_two).empty());
  EXPECT_EQ(clock.instants_of(*Date::parse("2025-06-01"), half_past_two), std::vector{utc("2025-06-01T00:30:00Z")});
  EXPECT_EQ(clock.instants_of(*Date::parse("2025-10-26"), half_past_two),
            (std::vector{utc("2025-10-26T00:30:00Z"), utc("2025-10-26T01:30:00Z")}));
}

}  // namespace orvane
