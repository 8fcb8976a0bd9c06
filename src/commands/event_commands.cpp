/*
 * Lists, saves and deletes calendar events, expands them into occurrences and marks single
 * occurrences done. Each change is stored first and then broadcast as events-changed, so pages
 * that read again find the new state, and a failed change is not announced.
 */
#include "base/text.h"
#include "commands/command.h"
#include "db/database.h"
#include "recurrence/meeting_link.h"
#include "recurrence/occurrences.h"

namespace orvane {
namespace {

Result<std::vector<CalendarEvent>> list_events(App& app) {
  return app.db.list_events();
}

Result<CalendarEvent> save_event(App& app, CalendarEvent event) {
  // A link that the user typed is kept; only a blank one is looked for in the description and
  // location.
  if (is_blank(event.meeting_url)) event.meeting_url = find_meeting_url(event.description, event.location);
  CalendarEvent saved = TRY(app.db.save_event(std::move(event)));
  app.shell.broadcast("events-changed");
  return saved;
}

Result<void> delete_event(App& app, const std::string& id) {
  TRY(app.db.delete_event(id));
  app.shell.broadcast("events-changed");
  return {};
}

// Its answer can run to many megabytes, so it writes the JSON text itself.
Answer list_occurrences(App& app, const Invocation& call, std::span<const std::string_view> keys) {
  // keys[0] is fromDate and keys[1] is toDate, by their order in the row below. That row is
  // written out by hand, so the compile-time count of keys does not cover it.
  const auto from = TRY(call.argument<std::string>(keys[0]));
  const auto to = TRY(call.argument<std::string>(keys[1]));
  const auto calendar = TRY(app.db.calendar());
  return expand_occurrences_as_json(calendar->events, calendar->done, from, to);
}

Result<void> toggle_occurrence_done(App& app, const std::string& event_id, const std::string& date, bool done) {
  TRY(app.db.set_occurrence_done(event_id, date, done));
  app.shell.broadcast("events-changed");
  return {};
}

}  // namespace

Commands event_commands() {
  static constexpr Command rows[] = {
      sync_command<list_events>("list_events"),
      sync_command<save_event>("save_event", "event"),
      sync_command<delete_event>("delete_event", "id"),
      {"list_occurrences", Command::Kind::Sync, {"fromDate", "toDate"}, list_occurrences},
      sync_command<toggle_occurrence_done>("toggle_occurrence_done", "eventId", "occurrenceDate", "done"),
  };
  return rows;
}

}  // namespace orvane
