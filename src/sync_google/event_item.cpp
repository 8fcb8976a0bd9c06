/*
 * Reads Google's event items into events and folds a changed item into an event that exists here.
 * calendar_event_from_google_item builds a fresh event, and the other conversions rest on it.
 * updated_from_google_item runs the local event through the outgoing conversion and back, then
 * compares that echo with the item, so that what Google cannot carry is not mistaken for a change.
 * The digest takes the same round trip to reduce an item to what both sides can express.
 */
#include "sync_google/event_item.h"

#include <algorithm>
#include <tuple>

#include "base/text.h"
#include "json/json.h"
#include "json/value.h"
#include "platform/crypto.h"
#include "recurrence/meeting_link.h"
#include "recurrence/rrule.h"
#include "sync_google/event_body.h"
#include "sync_google/timestamps.h"

namespace orvane {
namespace {

// Stays in place for all-day items and for those whose end is missing, unreadable or not after the
// start.
constexpr std::int32_t usual_minutes = 60;

void read_timed(CalendarEvent& event, const std::string& start_text, const json::Value& item, const Clock& clock) {
  const auto start = parse_sync_timestamp(start_text);
  if (!start) {
    // The date and the time are cut from their places in the text: "2026-05-04T09:30" gives
    // 2026-05-04 and 09:30.
    event.start_date = text_between(start_text, 0, 10).value_or("2026-01-01");
    event.event_time = text_between(start_text, 11, 16).value_or(event.event_time);
    return;
  }
  const LocalTime local = clock.local(*start);
  // The day is that of the clock's zone. A start of 2026-05-04T23:00Z read at +7 becomes
  // 2026-05-05 at 06:00.
  event.start_date = local.date.text();
  event.event_time = local.format("%H:%M");
  const auto end = parse_sync_timestamp(json::text_member(json::member(item, "end"), "dateTime").value_or(""));
  const std::int64_t minutes = end ? (end->milliseconds() - start->milliseconds()) / 60'000 : 0;
  // The cap comes before the narrowing, as a very long span would otherwise overflow the field.
  if (minutes > 0) event.duration_minutes = static_cast<std::int32_t>(std::min<std::int64_t>(minutes, INT32_MAX));
}

void read_all_day(CalendarEvent& event, const std::string& start_text, const json::Value& item) {
  event.is_all_day = true;
  event.start_date = start_text;
  // Google's end is the day after.
  const std::string last = shift_date_text(json::text_member(json::member(item, "end"), "date").value_or(""), -1);
  // A start of 2026-05-04 with the end 2026-05-05 gives the same day as last, so end_date stays
  // unset. An end of 2026-05-07 sets it to 2026-05-06.
  if (last > event.start_date) event.end_date = last;
}

std::optional<std::string> first_rule(const json::Value& item) {
  for (const json::Value& line : json::array_member(item, "recurrence")) {
    // The list may also hold exception lines such as EXDATE, which are passed over.
    if (line.is_string() && line.get_ref<const std::string&>().starts_with("RRULE:")) return line.get<std::string>();
  }
  return std::nullopt;
}

std::optional<std::int32_t> first_reminder_minutes(const json::Value& item) {
  const auto& overrides = json::array_member(json::member(item, "reminders"), "overrides");
  const auto minutes = overrides.empty() ? std::nullopt : json::integer_member(overrides.front(), "minutes");
  return minutes ? std::optional(static_cast<std::int32_t>(*minutes)) : std::nullopt;
}

// The groups of fields that Google carries as one, to compare and to copy.
auto times_of(auto& event) {
  // The tuple holds references. Comparing two of them compares the events' fields, and assigning
  // to one writes into its event, so it must not outlive that event.
  return std::tie(event.is_all_day, event.start_date, event.event_time, event.duration_minutes);
}

auto rule_of(auto& event) {
  return std::tie(event.recurrence_type, event.end_date, event.weekdays, event.recurring_limit, event.months,
                  event.month_days, event.date_minus);
}

auto reminder_of(auto& event) {
  return std::tie(event.alert_enabled, event.alert_mode, event.alert_value, event.alert_unit);
}

auto texts_of(auto& event) {
  return std::tie(event.title, event.description, event.location);
}

}  // namespace

bool is_cancelled(const json::Value& item) {
  return json::text_member(item, "status") == "cancelled";
}

std::optional<std::string> mirror_key_of(const json::Value& item) {
  return json::text_member(json::member(json::member(item, "extendedProperties"), "private"), mirror_key_property);
}

std::string conference_link(const json::Value& item) {
  // The direct link goes first. Among the entry points the first video one decides, and phone
  // entries are skipped.
  if (auto link = json::text_member(item, "hangoutLink")) return *link;
  for (const json::Value& entry : json::array_member(json::member(item, "conferenceData"), "entryPoints")) {
    if (json::text_member(entry, "entryPointType") == "video") return json::text_member(entry, "uri").value_or("");
  }
  return "";
}

std::string local_id_for(std::string_view google_event_id) {
  return "gcal_" + sha256_hex(google_event_id).substr(0, 16);
}

std::optional<CalendarEvent> calendar_event_from_google_item(const json::Value& item, const Clock& clock) {
  CalendarEvent event{.id = local_id_for(json::text_member(item, "id").value_or("")),
                      .title = json::text_member(item, "summary").value_or("(Không tiêu đề)"),
                      .description = json::text_member(item, "description").value_or(""),
                      .duration_minutes = usual_minutes,
                      .location = json::text_member(item, "location").value_or(""),
                      .meeting_url = conference_link(item)};
  const json::Value& start = json::member(item, "start");
  // An item that carries both forms is read as timed.
  if (const auto moment = json::text_member(start, "dateTime")) {
    read_timed(event, *moment, item, clock);
  } else if (const auto date = json::text_member(start, "date")) {
    read_all_day(event, *date, item);
  } else {
    return std::nullopt;
  }
  if (const auto rule = first_rule(item)) read_rrule(event, *rule, clock);
  event.alert_value = first_reminder_minutes(item).value_or(event.alert_value);
  // The texts are searched only when Google has attached no meeting of its own.
  if (event.meeting_url.empty()) event.meeting_url = find_meeting_url(event.description, event.location);
  // Both are the time of reading, not the item's own. They are not part of the outgoing body, so
  // they do not disturb the digest.
  event.created_at = event.updated_at = clock.timestamp();
  return event;
}

CalendarEvent with_rule_of(CalendarEvent local, const CalendarEvent& theirs) {
  rule_of(local) = rule_of(theirs);
  local.rrule = theirs.rrule;
  return local;
}

std::optional<CalendarEvent> updated_from_google_item(CalendarEvent local, const json::Value& item,
                                                      std::string_view known_conference, const Clock& clock) {
  const auto theirs = calendar_event_from_google_item(item, clock);
  // Both sides have now lost the same details. A local event of 10 minutes is sent as 15 and its
  // echo reads 15, so an item of 15 minutes is no change and the 10 stay.
  const auto echo = calendar_event_from_google_item(google_event_body_from_event(local, clock), clock);
  if (!theirs || !echo) return std::nullopt;

  const bool moved = times_of(*theirs) != times_of(*echo);
  if (moved) times_of(local) = times_of(*theirs);
  // The end_date of a single event is one of its times, and that of a series is part of its rule.
  const bool is_single = theirs->recurrence_type == "once";
  if (recurrence_key(*theirs, clock) != recurrence_key(*echo, clock) ||
      (is_single && (moved || theirs->end_date != echo->end_date))) {
    rule_of(local) = rule_of(*theirs);
  }
  // Compared in minutes and with the local event itself. A reminder of 2 hours and an item that
  // says 120 agree, so the value keeps its unit, and a reminder that is off agrees with an item
  // that has none.
  if (first_reminder_minutes(item) != reminder_minutes(local)) reminder_of(local) = reminder_of(*theirs);

  // The echo carries no conference, so its link can only come from the local texts. A link that
  // differs from it was set in another way, and a change of the texts must not replace it.
  const bool link_is_from_texts = local.meeting_url.empty() || local.meeting_url == echo->meeting_url;
  // This has to run before the texts are copied below, or they would always compare equal.
  if (conference_link(item) != known_conference || (link_is_from_texts && texts_of(*theirs) != texts_of(local))) {
    local.meeting_url = theirs->meeting_url;
  }
  texts_of(local) = texts_of(*theirs);
  // Taken even when the fields stay, since it records Google's rule as of this pull.
  local.rrule = theirs->rrule;
  local.updated_at = theirs->updated_at;
  return local;
}

std::string digest_of_google_item(const json::Value& item, const Clock& clock) {
  const auto event = calendar_event_from_google_item(item, clock);
  // Because the item goes through our own body, a change in anything that we do not carry leaves
  // the digest as it is. An item without a start has an empty digest.
  return event ? sha256_hex(json::to_text(google_event_body_from_event(*event, clock))) : "";
}

}  // namespace orvane
