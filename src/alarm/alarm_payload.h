#pragma once

#include "alarm/alarm_queues.h"
#include "base/clock.h"
#include "records/event.h"

namespace orvane {

struct Firing {
  std::int64_t seconds_to_start;
  std::int32_t index;  // from 1
  std::int32_t total;
};

AlarmPayload build_alarm_payload(const CalendarEvent& event, Date date, Firing firing);

// For trying the popup out.
AlarmPayload sample_alarm_payload(const LocalTime& now);

// Marks a reminder that comes back from a snooze, and brings its minutes_remaining up to date.
void mark_snoozed(AlarmPayload& payload, std::int64_t now, const Clock& clock);

}  // namespace orvane
