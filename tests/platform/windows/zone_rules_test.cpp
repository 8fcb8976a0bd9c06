#include "platform/windows/zone_rules.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

using namespace std::chrono_literals;

// A zone that the test changes, as a user would while the program runs.
struct ChangingZone final : ZoneRules::System {
  ZoneRules::Zone now{L"SE Asia Standard Time", -420};
  mutable int reads = 0;

  ZoneRules::Zone zone() const override { return now; }
  std::optional<TIME_ZONE_INFORMATION> rules_of_year(WORD year) const override {
    ++reads;
    if (year < 1602) return std::nullopt;
    return TIME_ZONE_INFORMATION{.Bias = now.bias};
  }
};

TEST(ZoneRules, KeepEachYearUntilTheZoneChanges) {
  ChangingZone system;
  ZoneRules rules(system);
  const std::chrono::steady_clock::time_point start;
  for (const auto later : {0s, 1s, 5s}) EXPECT_EQ(rules.of_year(2025, start + later)->Bias, -420);
  EXPECT_FALSE(rules.of_year(1601, start + 5s));
  EXPECT_FALSE(rules.of_year(1601, start + 5s));
  EXPECT_EQ(system.reads, 2);

  system.now = {L"Eastern Standard Time", 300};
  EXPECT_EQ(rules.of_year(2025, start + 5500ms)->Bias, -420);  // not a second since the last look
  EXPECT_EQ(rules.of_year(2025, start + 6s)->Bias, 300);
  system.now.summer_time_off = true;
  rules.forget();  // as WM_TIMECHANGE does
  EXPECT_EQ(rules.of_year(2025, start + 6s)->Bias, 300);
  EXPECT_EQ(system.reads, 4);
}

}  // namespace
}  // namespace orvane
