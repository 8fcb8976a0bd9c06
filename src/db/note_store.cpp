/*
 * Stores sticky notes together with their attachments through a shared OwnerTable, and writes
 * window state straight to its columns.
 */
#include "db/owner_table.h"

namespace orvane {
namespace {

constexpr OwnerTable<StickyNote, NoteAttachment> notes{tables::notes, tables::note_attachments,
                                                       &NoteAttachment::note_id, "WHERE note_id = ?1"};

}  // namespace

Result<std::vector<StickyNote>> Database::list_notes() {
  return notes.list(*TRY(connection_->lock()), "ORDER BY sort_order DESC, updated_at DESC");
}

Result<std::optional<StickyNote>> Database::find_note(std::string_view id) {
  return notes.find(*TRY(connection_->lock()), id);
}

Result<StickyNote> Database::save_note(StickyNote note, bool keep_updated_at) {
  give_id_if_blank(note.id);
  // A caller may keep the time it brings, but a blank one is always replaced.
  if (!keep_updated_at || is_blank(note.updated_at)) note.updated_at = clock_.timestamp();
  const auto sql = TRY(connection_->lock());
  // True only when a stored, unlocked note becomes locked; a new note has no row to match.
  if (note.is_locked && TRY(sql->has_rows("SELECT 1 FROM notes WHERE id = ?1 AND NOT is_locked", {note.id}))) {
    TRY(transaction([&] {
      sql->locked_a_note = true;
      return notes.save(*this, *sql, note);
    }));
  } else {
    TRY(notes.save(*this, *sql, note));
  }
  return note;
}

Result<void> Database::delete_note(std::string_view id) {
  return transaction([&]() -> Result<void> {
    // Recorded in the same transaction, so a note is not removed without its id being remembered.
    TRY(record_drive_deleted_id(id));
    return notes.remove(*TRY(connection_->lock()), id);
  });
}

Result<void> Database::set_note_open(std::string_view id, bool open) {
  // Leaves updated_at alone, so opening or closing a note does not move it in the list.
  return connection_->exec_sql("UPDATE notes SET is_open = ?2 WHERE id = ?1", {id, open});
}

Result<void> Database::set_note_geometry(std::string_view id, Rect logical) {
  return connection_->exec_sql("UPDATE notes SET pos_x = ?2, pos_y = ?3, width = ?4, height = ?5 WHERE id = ?1",
                               {id, logical.x, logical.y, logical.width, logical.height});
}

}  // namespace orvane
