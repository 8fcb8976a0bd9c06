/*
 * Turns an event into the JSON that Google Calendar accepts, either whole for a new item or as a
 * patch for an existing one. plain_event_body writes texts and times, google_event_body_from_event
 * adds the rule and the reminder to it, and google_event_patch adds the explicit nulls and empty
 * lists that clear old values. The reminder and date helpers at the end also serve the opposite
 * direction, where an item is compared with what would have been sent.
 */
#include "sync_google/event_body.h"

#include <algorithm>

#include "base/text.h"
#include "json/value.h"
#include "recurrence/rrule.h"

namespace orvane {
namespace {

// Shorter events are sent with this length, so Google may show 15 minutes for an event that has 10
// here.
constexpr int shortest_minutes = 15;
constexpr std::int64_t longest_reminder_minutes = 40'320;

std::optional<Instant> start_instant(const std::string& date_text, const std::string& time_text, const Clock& clock) {
  const auto date = Date::parse(date_text);
  const auto seconds = seconds_of_day(time_text);
  if (!date || !seconds) return std::nullopt;

  const auto instants = clock.instants_of(*date, *seconds);
  // A time that occurs twice, when the clocks go back, takes the first instant listed.
  if (!instants.empty()) return instants.front();
  // The clocks skip this time, so it lies as far after the jump as it would have without one.
  const std::int64_t wall = date->days_since_1970() * seconds_per_day + *seconds;
  // The offset of a day earlier is the one from before the jump. If the clocks go from 02:00 at +1
  // to 03:00 at +2, then 02:30 less one hour is 01:30 UTC, which reads as 03:30 here.
  return Instant{wall - clock.utc_offset_at({wall - seconds_per_day})};
}

// Google finds the days of a series in this zone, so it must be one in which the start has the date that it has here.
std::string zone_name(const CalendarEvent& event, int offset_seconds) {
  const bool is_series = event.recurrence_type != "once";
  // A single event needs no such care, since its dateTime carries its own offset.
  if (!is_series || offset_seconds == vietnam_offset_seconds) return std::string(vietnam_zone);
  // An offset of +9 hours gives Etc/GMT-9, and one of -5 hours gives Etc/GMT+5.
  return fmt::format("Etc/GMT{:+}", -offset_seconds / 3600);  // these names count westward
}

void write_times(json::Value& body, const CalendarEvent& event, const Clock& clock) {
  if (event.is_all_day) {
    // Only a single event can span days here, because the end_date of a series says when its rule
    // stops. Google's end is exclusive: 2026-03-01 to 2026-03-03 is sent with the end 2026-03-04.
    const bool spans =
        event.recurrence_type == "once" && !is_blank(event.end_date) && event.end_date > event.start_date;
    body["start"] = {{"date", event.start_date}};
    body["end"] = {{"date", shift_date_text(spans ? event.end_date : event.start_date, 1)}};
    return;
  }
  // The hour at which an event without a time is reminded of.
  const std::string time = is_blank(event.event_time) ? "08:00" : event.event_time;
  const auto start = start_instant(event.start_date, time, clock);
  const LocalTime local_start = clock.local(start.value_or(clock.now()));
  const auto moment = [&](std::int64_t minutes_later) -> json::Value {
    // The end is counted from the instant and not from the wall time. So 23:30 plus 60 minutes
    // becomes 00:30 of the next day, and an end beyond a clock change gets its own offset.
    const std::string text = start ? clock.local({start->seconds + minutes_later * 60}).format("%Y-%m-%dT%H:%M:00%:z")
                                   : event.start_date + "T" + time + local_start.format(":00%:z");
    return {{"dateTime", text}, {"timeZone", zone_name(event, local_start.utc_offset_seconds)}};
  };
  body["start"] = moment(0);
  body["end"] = moment(std::max(event.duration_minutes, shortest_minutes));
}

json::Value popup_reminder(std::optional<std::int32_t> minutes) {
  json::Value overrides = json::Value::array();
  if (minutes) overrides.push_back({{"method", "popup"}, {"minutes", *minutes}});
  // With the defaults switched off, an empty list means no reminder at all, and the calendar's own
  // reminders do not step in.
  return {{"useDefault", false}, {"overrides", std::move(overrides)}};
}

}  // namespace

bool is_google_pushable_event(const CalendarEvent& event) {
  return event.calendar_type == "solar" && !event.is_locked && event.recurrence_type != "custom_matrix" &&
         event.recurrence_type != "date_minus";
}

json::Value plain_event_body(const CalendarEvent& event, const Clock& clock) {
  json::Value body{{"summary", event.title}, {"description", event.description}, {"location", event.location}};
  write_times(body, event, clock);
  return body;
}

json::Value google_event_body_from_event(const CalendarEvent& event, const Clock& clock) {
  json::Value body = plain_event_body(event, clock);
  const auto rule = is_google_pushable_event(event) ? write_rrule(event, RuleTimes::Utc, clock) : std::nullopt;
  if (rule) body["recurrence"] = json::Value::array({"RRULE:" + *rule});
  if (event.alert_enabled) body["reminders"] = popup_reminder(reminder_minutes(event));
  return body;
}

json::Value clearing_unused_times(json::Value body) {
  for (const char* side : {"start", "end"}) {
    // An event that turns from all-day to timed sends dateTime with a null date. Without the null,
    // the old date would stay beside it.
    body[side][body[side].contains("date") ? "dateTime" : "date"] = nullptr;
  }
  return body;
}

json::Value google_event_patch(const CalendarEvent& event, bool with_recurrence, const Clock& clock) {
  json::Value body = clearing_unused_times(google_event_body_from_event(event, clock));
  body["reminders"] = popup_reminder(reminder_minutes(event));
  if (!with_recurrence) body.erase("recurrence");
  // The empty list removes the rule at Google when a series has become a single event.
  if (with_recurrence && !body.contains("recurrence")) body["recurrence"] = json::Value::array();
  return body;
}

std::string recurrence_key(const CalendarEvent& event, const Clock& clock) {
  // The start's day of the month decides whether the rule says what a shorter month does.
  const CalendarEvent fields{.calendar_type = event.calendar_type,
                             .recurrence_type = event.recurrence_type,
                             .start_date = event.start_date,
                             .end_date = event.end_date,
                             .weekdays = event.weekdays,
                             .recurring_limit = event.recurring_limit};
  // Events that no rule can describe share the empty key, as single ones do.
  return write_rrule(fields, RuleTimes::Floating, clock).value_or("");
}

std::optional<std::int32_t> reminder_minutes(const CalendarEvent& event) {
  if (!event.alert_enabled) return std::nullopt;
  const std::int64_t unit = event.alert_unit == "day" ? 1440 : event.alert_unit == "hour" ? 60 : 1;
  // The product is taken in 64 bits and limited before it is narrowed. 2 hours give 120, while 30
  // days would give 43200 and are cut to 40320. A unit other than day or hour counts as minutes.
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(event.alert_value * unit, 0, longest_reminder_minutes));
}

std::string shift_date_text(const std::string& text, int days) {
  const auto date = Date::parse(trim(text));
  return date ? (*date + days).text() : text;
}

}  // namespace orvane
