/*
 * Carries calendar events in and out as iCalendar text. The text itself travels through the page,
 * in both directions.
 */
#include "commands/command.h"
#include "db/database.h"
#include "importer/ics_export.h"
#include "importer/ics_import.h"

namespace orvane {
namespace {

// A failed import returns before the broadcast. A successful one is announced even when it saved 0
// events.
Result<std::size_t> import_ics(App& app, const std::string& text) {
  const std::size_t saved = TRY(import_ics_text(app.db, text, app.clock));
  app.shell.broadcast("events-changed");
  return saved;
}

Result<std::string> export_ics(App& app) {
  const auto events = TRY(app.db.list_events());
  return export_events_to_ics(events, app.clock);
}

}  // namespace

Commands calendar_file_commands() {
  static constexpr Command rows[] = {
      sync_command<import_ics>("import_ics_text", "icsText"),
      sync_command<export_ics>("export_ics_text"),
  };
  return rows;
}

}  // namespace orvane
