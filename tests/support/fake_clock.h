#pragma once

#include <functional>
#include <mutex>

#include "base/clock.h"

namespace orvane {

// Stands still until it is set or advanced.
class FakeClock final : public Clock {
 public:
  explicit FakeClock(std::string_view rfc3339 = "2025-06-15T09:00:00+07:00") { set(rfc3339); }

  // Takes the offset of the text as the time zone, unless `zone` gives one.
  void set(std::string_view rfc3339) {
    const std::lock_guard held(mutex_);
    const LocalTime time = LocalTime::parse_rfc3339(rfc3339).value();
    now_ = time.instant();
    offset_ = time.utc_offset_seconds;
  }

  void advance_milliseconds(std::int64_t milliseconds) {
    const std::lock_guard held(mutex_);
    const std::int64_t total = now_.milliseconds() + milliseconds;
    now_ = {total / 1000, static_cast<std::int32_t>(total % 1000 * 1'000'000)};
  }
  void advance_seconds(std::int64_t seconds) { advance_milliseconds(seconds * 1000); }

  Instant now() const override {
    const std::lock_guard held(mutex_);
    return now_;
  }

  int utc_offset_at(Instant instant) const override {
    const std::lock_guard held(mutex_);
    return zone ? zone(instant) : offset_;
  }

  std::function<int(Instant)> zone;

 private:
  mutable std::mutex mutex_;
  Instant now_;
  int offset_ = 0;
};

}  // namespace orvane
