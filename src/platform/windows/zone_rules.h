#pragma once

#include <windows.h>

#include <chrono>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace orvane {

// The rules of the computer's time zone, year by year. Windows reads them from the registry at every asking, which
// made each conversion cost a fifth of a millisecond, so each year's are kept until the zone is seen to change.
class ZoneRules {
 public:
  struct Zone {
    std::wstring key_name;
    LONG bias = 0;
    LONG standard_bias = 0;
    LONG daylight_bias = 0;
    bool summer_time_off = false;
    bool operator==(const Zone&) const = default;
  };
  struct System {
    virtual ~System() = default;
    virtual Zone zone() const = 0;
    // Nothing when the system has none for that year.
    virtual std::optional<TIME_ZONE_INFORMATION> rules_of_year(WORD year) const = 0;
  };
  // How late a change of zone may be seen when no message announces it.
  static constexpr std::chrono::seconds recheck_after{1};

  explicit ZoneRules(const System& system) : system_(system) {}
  std::optional<TIME_ZONE_INFORMATION> of_year(WORD year, std::chrono::steady_clock::time_point now);
  // After WM_TIMECHANGE or WM_SETTINGCHANGE: the next asking looks at the zone again.
  void forget();

 private:
  const System& system_;
  std::mutex mutex_;
  std::optional<Zone> zone_;
  std::chrono::steady_clock::time_point checked_;
  std::map<WORD, std::optional<TIME_ZONE_INFORMATION>> years_;
};

// The process's, which the system clock converts with.
ZoneRules& system_zone_rules();

}  // namespace orvane
