#include "alarm/alarm_daemon.h"

#include <algorithm>

#include "alarm/alarm_payload.h"
#include "alarm/reminder_times.h"
#include "db/database.h"
#include "json/value.h"
#include "platform/log.h"
#include "recurrence/occurrences.h"

namespace orvane {
namespace {

// Holds in any time zone and for any time of day. One long lead widens the window for all events, and this spares
// nearly all of their occurrences the costly conversion from local time.
bool may_be_due(const EventDay& occurrence, std::int64_t now) {
  const DuePeriod period = due_period(*occurrence.event, LocalTime{occurrence.date}.instant().seconds);
  return now >= period.trigger - seconds_per_day && now <= period.end + 2 * seconds_per_day;
}

bool is_deleted_or_done(const AlarmPayload& payload, const std::vector<CalendarEvent>& events,
                        const DoneOccurrences& done) {
  const std::string id = json::text_member(payload, "event_id").value_or("");
  if (id.empty()) return false;
  return std::ranges::find(events, id, &CalendarEvent::id) == events.end() ||
         done.contains({id, json::text_member(payload, "occurrence_date").value_or("")});
}

}  // namespace

void AlarmDaemon::run(const StopSignal& quitting) {
  while (quitting.sleep_for(std::chrono::seconds(10 - clock_.local_now().second % 10))) {
    ignore(contain_exceptions([this] { tick(); }));
  }
}

// A failed read leaves everything as it was, due snoozes included, for the next tick.
void AlarmDaemon::tick() {
  const auto calendar = db_.calendar();
  if (!calendar) {
    append_log_line(db_.data_dir(), "WARN", "[AlarmDaemon] DB read error: " + calendar.error(), clock_);
    return;
  }
  for (const AlarmPayload& payload : collect(**calendar, clock_.now())) show_(payload);
}

std::vector<AlarmPayload> AlarmDaemon::collect(const CalendarRecords& calendar, Instant now) {
  std::vector<AlarmPayload> payloads;
  const auto& [events, done] = calendar;
  const auto [from, to] = reminder_window(events, clock_.local(now).date);
  for (const EventDay& occurrence : find_event_days(events, from, to)) {
    if (!occurrence.event->alert_enabled || !may_be_due(occurrence, now.seconds)) continue;
    if (done.contains({occurrence.event->id, occurrence.date.text()})) continue;
    if (AlarmPayload payload = fire(occurrence, now.seconds); !payload.is_null())
      payloads.push_back(std::move(payload));
  }
  prune_fired_alarm_marks(now.seconds);

  for (AlarmPayload& payload : snoozes_.take_due(now.seconds)) {
    if (is_deleted_or_done(payload, events, done)) continue;
    mark_snoozed(payload, now.seconds, clock_);
    payloads.push_back(std::move(payload));
  }
  return payloads;
}

AlarmPayload AlarmDaemon::fire(const EventDay& occurrence, std::int64_t now) {
  const CalendarEvent& event = *occurrence.event;
  const auto start = occurrence_start_timestamp(occurrence.date, event.event_time, clock_);
  if (!start) return nullptr;
  const DuePeriod period = due_period(event, *start);
  if (now < period.trigger || now > period.end) return nullptr;

  // With the time in its key, an event that is moved reminds again.
  FiredAlarmMark& mark = marks_[fmt::format("{}@{}@{}", event.id, occurrence.date.text(), event.event_time)];
  mark.due_until = period.end;
  const std::int32_t total = std::max(event.repeat_notify_count, 1);
  const std::int64_t interval = std::max(event.repeat_notify_interval, 1) * std::int64_t{60};
  if (mark.times_fired >= total || (mark.times_fired > 0 && now - mark.last_fired < interval)) return nullptr;

  ++mark.times_fired;
  mark.last_fired = now;
  return build_alarm_payload(event, occurrence.date, {*start - now, mark.times_fired, total});
}

// A mark that went while its reminder is still due would let it fire again.
void AlarmDaemon::prune_fired_alarm_marks(std::int64_t now) {
  std::erase_if(marks_, [now](const auto& entry) {
    return now > entry.second.due_until && now - entry.second.last_fired >= 3 * seconds_per_day;
  });
}

}  // namespace orvane
