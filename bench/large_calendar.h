#pragma once

#include <fmt/core.h>

#include <random>

#include "base/date.h"
#include "db/database.h"

namespace orvane {

// The day on which the large calendar is looked at, which is also where FakeClock starts.
inline const Date bench_today = *Date::from_ymd(2025, 6, 15);

// 10,000 events that start over the past ten years: 60 % once, 5 % daily, 15 % weekly, 10 % monthly, 10 % yearly.
inline std::vector<CalendarEvent> large_calendar() {
  std::mt19937 random(1);
  std::vector<CalendarEvent> events;
  for (int index = 0; index < 10'000; ++index) {
    const int share = index % 100;
    events.push_back({
        .id = fmt::format("00000000-0000-4000-8000-{:012}", index),
        .title = fmt::format("Họp nhóm dự án số {}", index),
        .description = index % 4 ? "" : "Chuẩn bị báo cáo, gửi tài liệu trước buổi họp",
        .recurrence_type = share < 60   ? "once"
                           : share < 65 ? "daily"
                           : share < 80 ? "weekly"
                           : share < 90 ? "monthly"
                                        : "yearly",
        .start_date = (bench_today - random() % 3650).text(),
        .event_time = fmt::format("{:02}:{:02}", 7 + index % 13, index % 4 * 15),
        .duration_minutes = 60,
        .location = index % 3 ? "" : "Phòng họp tầng 3",
    });
  }
  return events;
}

inline Result<void> store_large_calendar(Database& db) {
  return db.transaction([&]() -> Result<void> {
    for (CalendarEvent& event : large_calendar()) TRY(db.save_event(std::move(event)));
    return {};
  });
}

}  // namespace orvane
