#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "base/clock.h"
#include "records/event.h"

// When reminders are due. Moments are Unix seconds.
namespace orvane {

// An empty time is 08:00. Of a repeated hour the first counts; a skipped one, like an unreadable time, gives nothing.
std::optional<std::int64_t> occurrence_start_timestamp(Date date, std::string_view time, const Clock& clock);

std::int64_t reminder_lead_seconds(const CalendarEvent& event);

// Both ends belong to it.
struct DuePeriod {
  std::int64_t trigger;
  std::int64_t end;
};

// A reminder that was missed, say while the computer slept, stays due until an hour after it or after the start.
DuePeriod due_period(const CalendarEvent& event, std::int64_t start);

// The days whose occurrences can have a reminder due today, at most 62 on either side.
std::pair<Date, Date> reminder_window(std::span<const CalendarEvent> events, Date today);

}  // namespace orvane
