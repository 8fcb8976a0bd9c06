/*
 * Turns the coming occurrences of unlocked lunar events into single items of one Google calendar.
 * Items and occurrences meet through a key of event id and date, which each written item carries.
 * A run deletes the items that are no longer wanted, records the event versions it may write from,
 * and then patches or creates what is outdated or missing. The record must be saved before the
 * writes, and moves on to the current versions only when a run got through all days without a
 * failure.
 */
#include "sync_google/lunar_mirror.h"

#include <algorithm>
#include <map>
#include <set>

#include "base/text.h"
#include "db/database.h"
#include "json/json.h"
#include "json/value.h"
#include "recurrence/occurrences.h"
#include "sync_google/calendars.h"
#include "sync_google/event_body.h"
#include "sync_google/event_item.h"
#include "sync_google/timestamps.h"

namespace orvane {
namespace {

constexpr std::string_view calendar_summary = "Lịch Âm — Orvane";
constexpr int days_ahead = 1095;
constexpr int most_deletions = 100;
// Counts attempts, failed ones included. If 300 items are missing and all writes succeed, three
// runs make 120, 120 and 60 of them.
constexpr int most_writes = 120;

// The mirror keeps Vietnamese time wherever the computer is.
class VietnamClock final : public Clock {
 public:
  explicit VietnamClock(const Clock& real) : real_(real) {}
  Instant now() const override { return real_.now(); }
  int utc_offset_at(Instant) const override { return vietnam_offset_seconds; }

 private:
  const Clock& real_;
};

std::string key_of(const EventDay& day) {
  return day.event->id + "@" + day.date.text();
}

// Empty when there is none and none is needed.
GoogleResult<std::string> find_or_create_calendar(const GoogleHttp& http, bool needed) {
  // The title is the only mark of the calendar. Once it is renamed at Google or here, the next run
  // finds none and creates another.
  for (const GoogleCalendarEntry& entry : TRY(fetch_google_calendar_list(http))) {
    if (entry.summary == calendar_summary) return entry.id;
  }
  if (!needed) return std::string();
  const json::Value body{{"summary", calendar_summary},
                         {"description", "Lịch sự kiện Âm lịch tự động quy đổi từ Orvane Pro (múi giờ Việt Nam UTC+7)"},
                         {"timeZone", vietnam_zone}};
  const FailureTexts texts{"{}", "Không thể tạo lịch phụ Âm lịch (HTTP {})."};
  // A reply without an id gives the empty text, and the export then ends without writing.
  return json::text_member(TRY(successful_json(http.post(calendars_url(), body), texts)), "id").value_or("");
}

json::Value item_body(const EventDay& day, const Clock& clock) {
  const EventOccurrence occurrence = build_occurrence(*day.event, day.date, {});
  // The recurrence is left out on purpose: each item stands for one date, and its title carries
  // the lunar label.
  const CalendarEvent single{.title = fmt::format("{} ({})", occurrence.title, occurrence.lunar_label),
                             .description = occurrence.description,
                             .start_date = occurrence.occurrence_date,
                             .event_time = occurrence.event_time,
                             .duration_minutes = occurrence.duration_minutes,
                             .is_all_day = occurrence.is_all_day,
                             .location = occurrence.location};
  json::Value body = plain_event_body(single, clock);
  // Later runs find the item by this key. Items without one are dropped from the listing and so
  // are neither changed nor deleted.
  body["extendedProperties"]["private"][mirror_key_property] = key_of(day);
  return body;
}

// A write that changes nothing need not move an item's "updated", and would then be made again at every run.
bool shows_the_same(const json::Value& item, const json::Value& body, const Clock& clock) {
  // Both sides take the same way through CalendarEvent, so what Google adds to an item and the
  // event does not hold makes no difference. An item that cannot be read becomes null, which
  // differs from a readable body and leads to a write.
  const auto shown = [&](const json::Value& resource) {
    const auto event = calendar_event_from_google_item(resource, clock);
    return event ? plain_event_body(*event, clock) : json::Value();
  };
  return shown(item) == shown(body);
}

// The updated_at of each event, by its id.
using Versions = std::map<std::string, std::string>;

// Serves a single run: failures and counts add up in its members, so bring_in_step is called once
// per object.
class Mirror {
 public:
  Mirror(const GoogleServices& services, const GoogleHttp& http, std::string calendar)
      : db_(services.db), http_(http), clock_(services.clock), calendar_(std::move(calendar)) {}

  GoogleResult<MirrorOutcome> bring_in_step(const std::vector<CalendarEvent>& events, Date today) {
    const FailureTexts texts{"{}", "Không thể đọc lịch Âm trên Google (HTTP {})."};
    auto items = TRY(http_.list_items(events_url(calendar_) + "?maxResults=2500", texts));
    // From here on each item has a key, which the later steps rely on when they dereference
    // mirror_key_of.
    std::erase_if(items, [](const json::Value& item) { return is_cancelled(item) || !mirror_key_of(item); });
    const std::vector<EventDay> days = find_event_days(events, today, today + days_ahead);

    TRY(delete_unwanted(items, events, days, today));
    const std::string versions_key = "google_mirror_" + calendar_;
    mirrored_ = json::from_text<Versions>(TRY(db_.kv_get(versions_key)).value_or("")).value_or(Versions());
    Versions current;
    for (const CalendarEvent& event : events) current[event.id] = event.updated_at;
    // insert keeps entries that exist. If the record says T1 for an event now at T2, T1 stays and
    // marks its items as possibly outdated; a new event enters with its present version. Each
    // event has an entry afterwards, without which at() in may_be_outdated would throw.
    mirrored_.insert(current.begin(), current.end());
    // Saved before the first write. Otherwise a run that broke off after writing from T1 would
    // leave no trace, and an edit to T2 would enter the next record as if nothing older had been
    // written.
    TRY(db_.kv_set(versions_key, json::to_text(mirrored_)));
    const bool reached_the_end = TRY(write_missing_and_outdated(items, days));
    // Replaces the record as a whole, which also drops events that are gone. After a failure or a
    // run cut short the old versions stay, so the next run checks those items again.
    if (reached_the_end && failures_.empty()) TRY(db_.kv_set(versions_key, json::to_text(current)));
    if (!failures_.empty()) {
      outcome_.warning =
          fmt::format("Không thể ghi {} mục vào lịch Âm trên Google ({}).", failures_.size(), failures_[0]);
    }
    return outcome_;
  }

 private:
  GoogleResult<bool> was_written(Result<HttpResponse> reply) {
    const auto written = successful_body(std::move(reply), {"{}", "HTTP {}"});
    // Only a refused token ends the run, as the writes after it would be refused too. Other
    // failures are collected, and the run goes on with the next item.
    if (!written && written.error().is_auth_error) return tl::make_unexpected(written.error());
    if (!written) failures_.push_back(written.error().text);
    return written.has_value();
  }

  GoogleResult<void> delete_unwanted(const std::vector<json::Value>& items, const std::vector<CalendarEvent>& events,
                                     const std::vector<EventDay>& days, Date today) {
    std::set<std::string, std::less<>> event_ids;
    for (const CalendarEvent& event : events) event_ids.insert(event.id);
    std::set<std::string> wanted;
    for (const EventDay& day : days) wanted.insert(key_of(day));

    int left = most_deletions;
    for (const json::Value& item : items) {
      const std::string key = *mirror_key_of(item);
      // The last one, since an event's id may have at signs of its own.
      const std::size_t at = std::min(key.rfind('@'), key.size());
      // Days start at today, so a past item is never among the wanted ones. It is kept as long as
      // its event is still mirrored; when the event is deleted, locked or no longer lunar, its
      // past items go too. Dates are compared as text, which holds only while Date::text sorts in
      // the order of the dates.
      const bool is_history = event_ids.contains(key.substr(0, at)) && key.substr(at) < "@" + today.text();
      const auto id = json::text_member(item, "id");
      if (wanted.contains(key) || is_history || !id) continue;
      // Lets 100 deletions through and stops at the 101st. The rest show up again in the next
      // run's listing.
      if (left-- == 0) break;
      auto reply = http_.remove(event_url(calendar_, *id));
      // An item that is already gone is what was wanted, so it is not counted as a failure.
      if (!says_gone(reply)) TRY(was_written(std::move(reply)));
    }
    return {};
  }

  // An item may also have been written after an edit but from the version before it: by a run that was under way, or
  // by a computer that had not heard of the edit.
  bool may_be_outdated(const json::Value& item, const CalendarEvent& event) const {
    // True costs no write by itself: shows_the_same still decides whether anything differs.
    return event.updated_at != mirrored_.at(event.id) ||
           timestamp_newer(event.updated_at, json::text_member(item, "updated").value_or(""));
  }

  // False when the limit cut it short.
  GoogleResult<bool> write_missing_and_outdated(const std::vector<json::Value>& items,
                                                const std::vector<EventDay>& days) {
    std::map<std::string, const json::Value*> item_by_key;
    for (const json::Value& item : items) item_by_key[*mirror_key_of(item)] = &item;

    int left = most_writes;
    for (const EventDay& day : days) {
      // Asked before the day is looked at, so a run that used up its writes reports false even if
      // the remaining days need nothing. The next run then settles the record.
      if (left == 0) return false;
      // operator[] gives a null pointer for a key without an item, which means that the item must
      // be created.
      const json::Value* item = item_by_key[key_of(day)];
      if (item && !may_be_outdated(*item, *day.event)) continue;
      const json::Value body = item_body(day, clock_);
      if (item && shows_the_same(*item, body, clock_)) continue;
      --left;
      if (item) {
        const std::string url = event_url(calendar_, json::text_member(*item, "id").value_or(""));
        // A PATCH leaves fields it does not name as they were, so a change between all-day and
        // timed needs the former kind of time cleared. A new item has nothing to clear.
        TRY(was_written(http_.patch(url, clearing_unused_times(body))));
      } else {
        // Adds 1 for a success and 0 for a failure. Patched items are not counted.
        outcome_.created += TRY(was_written(http_.post(events_url(calendar_), body)));
      }
    }
    return true;
  }

  Database& db_;
  const GoogleHttp& http_;
  const VietnamClock clock_;
  const std::string calendar_;
  // The oldest version from which this computer may have written an item that is still there.
  Versions mirrored_;
  MirrorOutcome outcome_;
  std::vector<std::string> failures_;
};

}  // namespace

GoogleResult<MirrorOutcome> export_lunar_calendar_to_google(const GoogleServices& services, const GoogleHttp& http) {
  auto events = TRY(services.db.list_events());
  std::erase_if(events, [](const CalendarEvent& event) { return event.calendar_type != "lunar" || event.is_locked; });
  // Without lunar events no calendar is created, but one that exists is still visited, so that the
  // items of the last deleted events are removed.
  std::string calendar = TRY(find_or_create_calendar(http, !events.empty()));
  if (calendar.empty()) return MirrorOutcome();
  return Mirror(services, http, std::move(calendar)).bring_in_step(events, services.clock.today());
}

}  // namespace orvane
