/*
 * Imports notes from a Google Takeout export of Keep and opens the Keep viewer. The export arrives
 * either as text from the page or as files that the user picks, and both ways return the number of
 * notes saved.
 */
#include "commands/command.h"
#include "importer/keep_import.h"
#include "windows_mgr/keep_viewer.h"

namespace orvane {
namespace {

// Announces any successful import, even one that saved 0 notes.
Result<std::size_t> import_google_keep_takeout_json(App& app, const std::string& text) {
  const std::size_t saved = TRY(import_keep_takeout_json(app.db, text, app.clock));
  app.shell.broadcast("notes-changed");
  return saved;
}

// Announces only when at least one note was saved. The dialog and the reading of files run on the
// task pool.
Result<std::size_t> pick_and_import_keep_takeout(App& app) {
  const auto paths = app.desktop.pick_multiple_files_dialog("Chọn các tệp JSON xuất từ Google Takeout Keep");
  const std::size_t saved = TRY(import_keep_takeout_files(app.db, paths, app.clock));
  if (saved > 0) app.shell.broadcast("notes-changed");
  return saved;
}

Result<void> open_google_keep_viewer(App& app) {
  return open_google_keep_viewer_window(app.windows);
}

}  // namespace

Commands keep_commands() {
  static constexpr Command rows[] = {
      sync_command<import_google_keep_takeout_json>("import_google_keep_takeout_json", "jsonStr"),
      async_command<pick_and_import_keep_takeout>("pick_and_import_keep_takeout")
          .failing_with("Lỗi nhập Google Keep Takeout: "),
      async_command<open_google_keep_viewer>("open_google_keep_viewer"),
  };
  return rows;
}

}  // namespace orvane
