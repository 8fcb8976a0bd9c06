/*
 * Builds the JSON object that describes one reminder to show, either for a real occurrence or for
 * a sample. When a snoozed reminder returns, its stored payload is marked and its remaining
 * minutes are counted afresh from the occurrence it names.
 */
#include "alarm/alarm_payload.h"

#include <algorithm>

#include "alarm/reminder_times.h"
#include "json/json.h"
#include "json/value.h"

namespace orvane {

static std::int64_t minutes_remaining(std::int64_t seconds_to_start) {
  // Whole minutes, rounded down: 119 seconds give 1. Once the event has started the difference is
  // negative and becomes 0.
  return std::max<std::int64_t>(seconds_to_start / 60, 0);
}

AlarmPayload build_alarm_payload(const CalendarEvent& event, Date date, Firing firing) {
  return {
      {"event_id", event.id},
      {"occurrence_date", date.text()},
      {"title", event.title},
      {"event_time", event.event_time},
      {"minutes_remaining", minutes_remaining(firing.seconds_to_start)},
      {"location", event.location},
      {"meeting_url", event.meeting_url},
      {"icon_key", event.icon_key},
      {"color", event.color},
      {"repeat_index", firing.index},
      {"repeat_total", firing.total},
      {"attachments", json::to_value(event.attachments)},
  };
}

AlarmPayload sample_alarm_payload(const LocalTime& now) {
  const CalendarEvent sample{
      .id = "test",
      .title = "Kiểm tra thông báo Orvane Pro",
      .event_time = now.format("%H:%M"),
      .icon_key = "notification",
      .color = "#a1a1aa",
      .location = "Phòng họp trực tuyến",
      .meeting_url = "https://meet.google.com",
  };
  AlarmPayload payload = build_alarm_payload(sample, now.date, {.seconds_to_start = 5 * 60, .index = 1, .total = 1});
  // The builder writes this key even for an empty list, so the sample has to drop it.
  payload.erase("attachments");
  return payload;
}

void mark_snoozed(AlarmPayload& payload, std::int64_t now, const Clock& clock) {
  if (!payload.is_object()) return;
  payload["snoozed"] = true;
  const auto date = Date::parse(json::text_member(payload, "occurrence_date").value_or(""));
  const auto time = json::text_member(payload, "event_time");
  // Without a readable date and time the payload keeps its old minutes, though it is already
  // marked as snoozed.
  const auto start = date && time ? occurrence_start_timestamp(*date, *time, clock) : std::nullopt;
  if (start) payload["minutes_remaining"] = minutes_remaining(*start - now);
}

}  // namespace orvane
