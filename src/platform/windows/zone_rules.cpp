/*
 * Keeps the time zone rules of each year asked for, behind one lock, and drops them when the zone
 * looks different. WindowsZone does the actual asking.
 */
#include "platform/windows/zone_rules.h"

namespace orvane {
namespace {

// Dates far apart, as from a fuzzer, must not fill the memory.
constexpr std::size_t most_years = 1000;

class WindowsZone final : public ZoneRules::System {
 public:
  ZoneRules::Zone zone() const override {
    DYNAMIC_TIME_ZONE_INFORMATION zone{};
    if (GetDynamicTimeZoneInformation(&zone) == TIME_ZONE_ID_INVALID) return {};
    return {zone.TimeZoneKeyName, zone.Bias, zone.StandardBias, zone.DaylightBias,
            zone.DynamicDaylightTimeDisabled != 0};
  }

  std::optional<TIME_ZONE_INFORMATION> rules_of_year(WORD year) const override {
    TIME_ZONE_INFORMATION rules{};
    if (!GetTimeZoneInformationForYear(year, nullptr, &rules)) return std::nullopt;
    return rules;
  }
};

}  // namespace

std::optional<TIME_ZONE_INFORMATION> ZoneRules::of_year(WORD year, std::chrono::steady_clock::time_point now) {
  const std::lock_guard held(mutex_);
  // An asking 0.4 seconds after the last look uses what is known; one a full second after it looks
  // again.
  if (!zone_ || now - checked_ >= recheck_after) {
    Zone zone = system_.zone();
    if (zone != zone_) years_.clear();
    zone_ = std::move(zone);
    checked_ = now;
  }
  const auto known = years_.find(year);
  if (known != years_.end()) return known->second;
  if (years_.size() >= most_years) years_.clear();
  // A year without rules is stored as well, so it is not asked for again.
  return years_[year] = system_.rules_of_year(year);
}

void ZoneRules::forget() {
  const std::lock_guard held(mutex_);
  zone_.reset();
  years_.clear();
}

ZoneRules& system_zone_rules() {
  // Declared first so that it is destroyed last, as rules keeps a reference to it.
  static const WindowsZone system;
  static ZoneRules rules(system);
  return rules;
}

}  // namespace orvane
