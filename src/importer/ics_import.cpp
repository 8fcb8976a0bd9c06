/*
 * Turns iCalendar text into events and saves them so that a second import updates instead of
 * duplicating. The text is unfolded, cut into IcsEvent records and converted by event_from, with
 * ids derived from the UIDs. events_from_ics stops there, while import_ics_text goes on to match
 * the ids against the stored events inside one transaction. Events that came from our own export
 * are told apart along the way, because they are treated differently when they are still stored.
 */
#include "importer/ics_import.h"

#include <unordered_map>
#include <unordered_set>

#include "db/database.h"
#include "importer/ics_export.h"
#include "importer/ics_reader.h"
#include "importer/import_limit.h"
#include "importer/save_each.h"
#include "platform/crypto.h"
#include "recurrence/meeting_link.h"
#include "recurrence/rrule.h"

namespace orvane {
namespace {

// The id that our own export wrote into the UID.
std::optional<std::string_view> own_id_of(const IcsEvent& source) {
  std::string_view uid = source.uid;
  const std::string suffix = fmt::format("@{}", own_uid_domain);
  if (!source.recurrence_id.empty() || !uid.ends_with(suffix) || uid.size() == suffix.size()) return std::nullopt;
  uid.remove_suffix(suffix.size());
  return uid;
}

// A changed instance shares the UID of its series, and must not take its place.
std::string id_of(const IcsEvent& source) {
  // Without a UID there is nothing to recognise the event by, so importing the same file again
  // adds it again.
  if (source.uid.empty()) return new_uuid();
  if (const auto own = own_id_of(source)) return std::string(*own);
  std::string identity(source.uid);
  // A UID is taken from a single line and so holds no line feed, which keeps two different pairs
  // from joining into the same text.
  if (!source.recurrence_id.empty()) identity.append("\n").append(source.recurrence_id);
  // The same identity gives the same id on each import, and this is what makes a repeated import
  // an update. A change to this scheme would turn known events into new ones.
  return "ics_" + sha256_hex(identity).substr(0, 16);
}

// Floating times and plain days stay as written; a UTC time may move to another date.
LocalTime in_local_time(const IcsTime& time, const Clock& clock) {
  return time.kind == IcsTime::Kind::Utc ? clock.local(time.written.instant()) : time.written;
}

// Example for mixed kinds at UTC+7: a floating start at 09:00 and an end at 03:00 UTC, which is
// 10:00 local, give 60 minutes. Two times of the same kind are subtracted as instants.
std::int32_t minutes_between(const std::optional<IcsTime>& start, const std::optional<IcsTime>& end,
                             const Clock& clock) {
  constexpr std::int32_t when_unknown = 60;
  if (!start || !end) return when_unknown;
  const auto seconds = [&](const IcsTime& time) {
    const LocalTime local = in_local_time(time, clock);
    // Beside a floating time, only wall clocks can be compared.
    return local.instant().seconds + (start->kind == end->kind ? 0 : local.utc_offset_seconds);
  };
  const std::int64_t minutes = (seconds(*end) - seconds(*start)) / 60;
  // An end at or before the start, or one too far away for the type, counts as unknown.
  return minutes > 0 && std::in_range<std::int32_t>(minutes) ? static_cast<std::int32_t>(minutes) : when_unknown;
}

// An all-day event from 20240501 to 20240504 gets the end date 2024-05-03. One that ends on the
// next day gets no end date, since it covers a single day.
CalendarEvent event_from(const IcsEvent& source, const Clock& clock) {
  const auto start = parse_ics_datetime(source.start), end = parse_ics_datetime(source.end);
  // An event whose start cannot be read is not lost: it lands on today at 9.
  const LocalTime local = start ? in_local_time(*start, clock) : LocalTime{clock.today(), 9};
  CalendarEvent event{
      .id = id_of(source),
      .title = ics_unescape_text(source.summary),
      .description = ics_unescape_text(source.description),
      .start_date = local.date.text(),
      .event_time = local.format("%H:%M"),
      .is_all_day = start && start->kind == IcsTime::Kind::Day,
      .location = ics_unescape_text(source.location),
  };
  event.meeting_url = find_meeting_url(event.description, event.location);
  if (!event.is_all_day && !source.end.empty()) event.duration_minutes = minutes_between(start, end, clock);
  // DTEND is the first day after the event.
  if (event.is_all_day && end && end->written.date - local.date > 1) event.end_date = (end->written.date - 1).text();
  // The last argument is how many days the move to local time shifted the start. At UTC+7,
  // 20240501T200000Z falls on 2 May at 03:00, so it is 1.
  if (!source.rrule.empty()) read_rrule(event, source.rrule, clock, start ? local.date - start->written.date : 0);
  return event;
}

// event_from sets none of these, so without this step an update would overwrite the stored values
// with defaults.
void keep_local_fields(CalendarEvent& event, const CalendarEvent& stored) {
  event.google_event_id = stored.google_event_id;
  event.google_calendar_id = stored.google_calendar_id;
  event.attachments = stored.attachments;
  event.is_locked = stored.is_locked;
  event.icon_key = stored.icon_key;
  event.color = stored.color;
  event.email_list = stored.email_list;
  event.mobile_list = stored.mobile_list;
}

struct Incoming {
  CalendarEvent event;
  bool is_our_own = false;  // written by our export, under the id that it has here
};

std::vector<Incoming> read_incoming(std::string_view text, const Clock& clock) {
  // The sources and the set of series hold views into this string, so it must outlive both.
  const std::string unfolded = unfold_ics_lines(text);
  const std::vector<IcsEvent> sources = read_ics_events(unfolded);
  // Filled in a pass of its own, because a changed instance may come before its series in the
  // file.
  std::unordered_set<std::string_view> series;
  for (const IcsEvent& source : sources) {
    if (source.recurrence_id.empty() && !source.uid.empty()) series.insert(source.uid);
  }
  std::vector<Incoming> incoming;
  incoming.reserve(sources.size());
  // A changed instance is dropped when its series is in the file too, and becomes an event of its
  // own when it is not.
  for (const IcsEvent& source : sources) {
    if (source.recurrence_id.empty() || !series.contains(source.uid))
      incoming.push_back({event_from(source, clock), own_id_of(source).has_value()});
  }
  return incoming;
}

}  // namespace

std::vector<CalendarEvent> events_from_ics(std::string_view text, const Clock& clock) {
  std::vector<CalendarEvent> events;
  for (Incoming& incoming : read_incoming(text, clock)) events.push_back(std::move(incoming.event));
  return events;
}

Result<std::size_t> import_ics_text(Database& db, std::string_view text, const Clock& clock) {
  // Checked before parsing, so an oversized text costs no work.
  if (text.size() > most_import_bytes) return fail("Tệp lịch (.ics) vượt quá giới hạn 25 MB.");
  std::vector<Incoming> incoming = read_incoming(text, clock);
  std::size_t saved = 0;
  TRY(db.transaction([&]() -> Result<void> {
    const std::vector<CalendarEvent> stored = TRY(db.list_events());
    // Keys and pointers look into stored, which must stay alive and unchanged until the saving is
    // done.
    std::unordered_map<std::string_view, const CalendarEvent*> by_id;
    for (const CalendarEvent& event : stored) by_id[event.id] = &event;
    // The file carries less than we store of an event of ours, so one that is still here is left as it is.
    std::erase_if(incoming, [&](const Incoming& one) { return one.is_our_own && by_id.contains(one.event.id); });
    // Runs after the erase, so events that were left alone are not counted. One of ours that is
    // gone from here is saved again under its old id.
    saved = TRY(save_each(incoming, [&](Incoming& one) {
      CalendarEvent& event = one.event;
      if (const auto known = by_id.find(event.id); known != by_id.end()) keep_local_fields(event, *known->second);
      return db.save_event(std::move(event));
    }));
    return {};
  }));
  return saved;
}

}  // namespace orvane
