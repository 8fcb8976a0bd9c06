/*
 * Feeds bytes to the importers for calendar files, backups, notes and Google data, then works on
 * with whatever they let in. Each target runs inside with_database, which lends out one shared
 * database and undoes the changes afterwards. Events that result pass through use_events, so that
 * a value accepted on import but unusable later still counts as a finding. Refused input is no
 * finding.
 */
#include "alarm/reminder_times.h"
#include "backup/restore.h"
#include "base/unicode.h"
#include "importer/ics_export.h"
#include "importer/ics_import.h"
#include "importer/keep_import.h"
#include "json/json.h"
#include "json/value.h"
#include "recurrence/occurrences.h"
#include "support/test_database.h"
#include "sync_google/drive_merge.h"
#include "sync_google/event_body.h"
#include "sync_google/event_item.h"
#include "targets/targets.h"

namespace orvane {
namespace {

// A new database for each input would take most of the run, so there is one, and every change is rolled back.
void with_database(const std::function<void(Database&, const Clock&)>& work) {
  static TestDatabase fixture;
  ignore(fixture.db.transaction([&]() -> Result<void> {
    work(fixture.db, fixture.clock);
    // The failure is deliberate: it makes the transaction roll back even when the work succeeded,
    // so the next input finds the database as this one did.
    return fail("roll back");
  }));
}

// What has come in is later shown, reminded of, exported and sent to Google.
void use_events(std::span<const CalendarEvent> events, const Clock& clock) {
  const auto [from, to] = reminder_window(events, clock.local(clock.now()).date);
  for (const EventDay& day : find_event_days(events, from, to)) {
    // An occurrence whose date and time give no timestamp is passed over, as the alarm daemon does
    // too.
    if (const auto start = occurrence_start_timestamp(day.date, day.event->event_time, clock)) {
      due_period(*day.event, *start);
    }
  }
  must(json::parse(expand_occurrences_as_json(events, {}, "2025-06-10", "2025-06-20")));
  export_events_to_ics(events, clock);
  for (const CalendarEvent& event : events) google_event_patch(event, true, clock);
}

}  // namespace

void fuzz_ics(std::string_view input) {
  // Texts reach the importer through JSON.
  if (!is_valid_utf8(input)) return;
  with_database([&](Database& db, const Clock& clock) {
    // The result is ignored because a refusal is allowed; whatever is stored by then must still
    // list and convert.
    ignore(import_ics_text(db, input, clock));
    use_events(must(db.list_events()), clock);
  });
}

void fuzz_backup(std::string_view input) {
  if (!check_backup_document(input)) return;
  with_database([&](Database& db, const Clock& clock) {
    ignore(restore_backup_document(db, input));
    // After the restore, a backup built from the database must itself be readable, and its events
    // are the ones used.
    use_events(must(read_full_backup_payload(must(build_full_backup_payload(db, clock)))).events, clock);
  });
}

void fuzz_keep(std::string_view input) {
  with_database([&](Database& db, const Clock& clock) {
    const std::size_t before = must(db.list_notes()).size();
    // A failed import counts as zero saved, so it must leave no notes behind: with 2 notes before
    // and an error, exactly 2 must remain.
    const std::size_t saved = import_keep_takeout_json(db, input, clock).value_or(0);
    const auto notes = must(json::from_text<std::vector<StickyNote>>(json::to_text(must(db.list_notes()))));
    require(notes.size() == before + saved, "the number of notes reported is the number saved");
  });
}

// A page of a calendar's items, or the file in Drive.
void fuzz_google(std::string_view input) {
  const auto page = json::parse(input);
  if (!page) return;
  with_database([&](Database& db, const Clock& clock) {
    std::vector<CalendarEvent> events;
    for (const json::Value& item : json::array_member(*page, "items")) {
      if (is_cancelled(item) || mirror_key_of(item)) continue;
      // The first usable item becomes a new event and each later one updates the event before it,
      // so one page exercises both conversions. Of three items, the third is applied to the result
      // of the second.
      auto event = events.empty() ? calendar_event_from_google_item(item, clock)
                                  : updated_from_google_item(events.back(), item, "", clock);
      if (event) events.push_back(std::move(*event));
    }
    // The same bytes are also tried as the Drive file. If they merge, the merged events replace
    // those gathered from the items.
    if (auto file = json::from_text<DriveSyncPayload>(input)) {
      if (auto merge = merge_drive_payload(db, clock, std::move(*file))) events = merge->merged.lunar_events;
    }
    use_events(events, clock);
  });
}

}  // namespace orvane
