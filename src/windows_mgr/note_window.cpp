/*
 * Shows a sticky note in its own window, found by a label made from the note's id. An open window
 * is brought forward; otherwise one is created whose events record its place and, when it closes,
 * mark the note as closed in the database.
 */
#include "windows_mgr/note_window.h"

#include "base/text.h"
#include "db/database.h"
#include "windows_mgr/geometry_recorder.h"

namespace orvane {

std::string note_window_label(std::string_view id) {
  return "note_" + replace_all(id, "-", "_");
}

static WindowOptions note_window(WindowManager& windows, const StickyNote& note) {
  const Rect place = note_placement({note.pos_x, note.pos_y, note.width, note.height}, windows.logical_work_areas());
  WindowOptions options = page_window(note.title, "note/" + note.id, place);
  options.always_on_top = note.is_pinned_top;
  options.minimum_size = {180, 120};
  // The id is copied into the handlers because they outlive this call and its note reference.
  auto record =
      geometry_recorder(windows, note_window_label(note.id), options.minimum_size,
                        [&db = windows.db, id = note.id](Rect left_at) { ignore(db.set_note_geometry(id, left_at)); });
  options.on_event = [&windows, id = note.id, record](WindowEvent event) {
    // Comes before the early returns, so that a pending place is stored on Destroyed even while
    // the application quits.
    record(event);
    // Notes that are open when the application quits come back at its next start.
    if (event != WindowEvent::Destroyed || windows.quitting.raised()) return;
    const auto stored = windows.db.find_note(id);
    // A note that is deleted or already marked closed needs neither the write nor the broadcast.
    if (!stored || !*stored || !(*stored)->is_open) return;
    // Pages that count the open notes learn of it, however the window was closed.
    if (windows.db.set_note_open(id, false)) windows.shell.broadcast("notes-changed");
  };
  return options;
}

Result<void> show_note_window(WindowManager& windows, const StickyNote& note) {
  const auto opened = windows.open(
      note_window_label(note.id),
      [&](Window& window) {
        window.set_always_on_top(note.is_pinned_top);
        bring_forward(window);
      },
      [&] { return note_window(windows, note); }, [](Window& window) { window.set_dark_frame(true); });
  if (!opened) return fail("Không thể mở ghi chú: {}", opened.error());
  return {};
}

}  // namespace orvane
