import { MonitorUp, Trash2 } from "lucide-preact";
import { useEffect, useState } from "preact/hooks";
import { deleteNote, openNoteWindow, type StickyNote } from "../../../api/notes";
import { attempt, Button, Dialog, Switch } from "../../../controls";
import { confirmDeleteNote, lockActions } from "../../../notes/actions";
import { LockDialog } from "../../../notes/LockDialog";
import { NoteLook } from "../../../notes/NoteLook";
import { NoteSheet } from "../../../notes/NoteSheet";
import { saveBeforeClosing, useNoteSession } from "../../../notes/useNoteSession";

const isBlank = (note: StickyNote) =>
  !note.is_locked &&
  !note.is_open &&
  !(note.title + note.content).trim() &&
  note.tags.length + note.attachments.length === 0;

/** Saves as the user types, like the note's own window, which may be open at the same time. */
export function NoteEditor({ id, isNew, onClose }: { id: string; isNew?: boolean; onClose: () => void }) {
  const session = useNoteSession(id);
  const note = session.note.value;
  const [locking, setLocking] = useState(false);

  useEffect(() => {
    if (note === null) onClose();
  }, [note === null]);
  if (!note) return null;

  const close = async () => {
    if (!(await saveBeforeClosing(session))) return;
    if (isNew && isBlank(session.note.value ?? note)) await attempt(deleteNote(id));
    onClose();
  };

  async function moveToDesktop() {
    if ((await saveBeforeClosing(session)) && (await attempt(openNoteWindow(id)))) onClose();
  }

  const footer = (
    <>
      <Button variant="ghost" class="dialog-delete" icon={Trash2} onClick={() => confirmDeleteNote(note)}>
        Xóa
      </Button>
      <span class="grow muted small">{session.error.value ? "" : session.unsaved.value ? "Đang lưu…" : "Đã lưu"}</span>
      <Button icon={MonitorUp} onClick={moveToDesktop}>
        Mở trên màn hình
      </Button>
      <Button variant="primary" onClick={close}>
        Xong
      </Button>
    </>
  );

  return (
    <>
      <Dialog title={isNew ? "Ghi chú mới" : "Sửa ghi chú"} width={800} footer={footer} onClose={close}>
        <div class="note-editor">
          <NoteSheet session={session} note={note} />
          <div class="stack">
            <NoteLook session={session} note={note} />
            <Switch
              label="Ghim trên các cửa sổ khác"
              value={note.is_pinned_top}
              onChange={(is_pinned_top) => session.edit({ is_pinned_top })}
            />
            <div class="columns">
              {lockActions(session, () => setLocking(true)).map(({ label, icon, onSelect }) => (
                <Button key={label} icon={icon} onClick={onSelect}>
                  {label}
                </Button>
              ))}
            </div>
          </div>
        </div>
      </Dialog>
      {locking && <LockDialog session={session} onClose={() => setLocking(false)} />}
    </>
  );
}
