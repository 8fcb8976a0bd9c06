#include "commands/command.h"
#include "db/database.h"
#include "windows_mgr/note_window.h"

namespace orvane {
namespace {

Result<std::vector<StickyNote>> list_notes(App& app) {
  return app.db.list_notes();
}

Result<StickyNote> save_note(App& app, StickyNote note) {
  auto saved = TRY(app.db.save_note(std::move(note)));
  app.shell.broadcast("notes-changed", saved);
  return saved;
}

Result<void> delete_note(App& app, const std::string& id) {
  TRY(app.db.delete_note(id));
  app.shell.broadcast("notes-changed");
  app.shell.close_window(note_window_label(id));
  return {};
}

// Opening and closing leave updated_at alone: they must not make an old copy beat a real edit in the Drive merge.
Result<void> open_note_window(App& app, const std::string& id) {
  const auto note = TRY(app.db.find_note(id));
  if (!note) return {};
  TRY(app.db.set_note_open(id, true));
  TRY(show_note_window(app.windows, *note));
  app.shell.broadcast("notes-changed");
  return {};
}

Result<void> close_all_note_windows(App& app) {
  const auto notes = TRY(app.db.list_notes());
  // Marked closed first, so that a window's own closing has nothing more to tell and the pages hear of it once.
  for (const auto& note : notes) {
    if (note.is_open) ignore(app.db.set_note_open(note.id, false));
    app.shell.close_window(note_window_label(note.id));
  }
  app.shell.broadcast("notes-changed");
  return {};
}

}  // namespace

Commands note_commands() {
  static constexpr Command rows[] = {
      sync_command<list_notes>("list_notes"),
      sync_command<save_note>("save_note", "note"),
      sync_command<delete_note>("delete_note", "id"),
      async_command<open_note_window>("open_note_window", "id"),
      sync_command<close_all_note_windows>("close_all_note_windows"),
  };
  return rows;
}

}  // namespace orvane
