#include "platform/system_clock.h"

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <mutex>
#include <optional>
#include <string>

namespace orvane {
namespace {

// localtime_r alone never notices a change of zone, and tzset without TZ looks up /etc/localtime at every call, which
// cost each conversion a few microseconds. So the zone is read again when TZ changes, else at most once a second.
void follow_the_zone() {
  constexpr auto recheck_after = std::chrono::seconds(1);
  static std::mutex mutex;
  static std::optional<std::string> read_with;  // the TZ of the last reading
  static std::optional<std::chrono::steady_clock::time_point> read_at;

  const std::lock_guard held(mutex);
  const char* variable = std::getenv("TZ");
  const bool same_variable = variable ? read_with == variable : !read_with;
  const auto now = std::chrono::steady_clock::now();
  if (read_at && same_variable && now - *read_at < recheck_after) return;
  tzset();
  read_with = variable ? std::optional<std::string>(variable) : std::nullopt;
  read_at = now;
}

}  // namespace

int SystemClock::utc_offset_at(Instant instant) const {
  follow_the_zone();
  const std::time_t time = instant.seconds;
  std::tm local{};
  return localtime_r(&time, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

}  // namespace orvane
