import "./note.css";
import { Ellipsis, Palette, Pin, Plus, Trash2, X } from "lucide-preact";
import { useEffect, useState } from "preact/hooks";
import { dragWindow, thisWindow } from "../../api/window";
import { IconButton } from "../../controls/Button";
import { Popover } from "../../controls/Layer";
import { Menu, type MenuItem } from "../../controls/Menu";
import { ErrorState } from "../../controls/States";
import { attempt } from "../../controls/toast";
import { confirmDeleteNote, lockActions } from "../../notes/actions";
import { LockDialog } from "../../notes/LockDialog";
import { NoteLook } from "../../notes/NoteLook";
import { NoteSheet } from "../../notes/NoteSheet";
import { openNewNote } from "../../notes/store";
import { saveBeforeClosing, useNoteSession } from "../../notes/useNoteSession";

type Overlay = { show: "menu" | "look" | "lock"; anchor: Element };

export default function NoteWindow({ id }: { id: string }) {
  const session = useNoteSession(id);
  const note = session.note.value;
  const [overlay, setOverlay] = useState<Overlay>();
  const closeOverlay = () => setOverlay(undefined);
  const pinned = note?.is_pinned_top;

  // The core closes the window after `delete_note`, but not after a sync has removed the note.
  useEffect(() => {
    if (note === null) void thisWindow.close();
  }, [note === null]);

  useEffect(() => {
    if (pinned !== undefined) void thisWindow.setAlwaysOnTop(pinned);
  }, [pinned]);

  // The window opens to be written in: the caret goes into its text, or into the password of a locked note. A checklist
  // keeps showing its boxes, which the caret would turn back into plain lines.
  useEffect(() => {
    if (note && !document.querySelector(".note-line"))
      document.querySelector<HTMLElement>("textarea, [autofocus]")?.focus();
  }, [!note, session.sealed.value]);

  if (!note) {
    const error = session.error.value;
    return (
      error && (
        <main class="note-failed" onMouseDown={dragWindow}>
          <ErrorState error={error} onRetry={() => location.reload()} />
        </main>
      )
    );
  }

  const menuItems = (anchor: Element): MenuItem[] => [
    { label: "Ghi chú mới", icon: Plus, onSelect: () => attempt(openNewNote()) },
    { label: "Màu và chữ", icon: Palette, onSelect: () => setOverlay({ show: "look", anchor }) },
    ...lockActions(session, () => setOverlay({ show: "lock", anchor })),
    "separator",
    { label: "Xóa ghi chú", icon: Trash2, danger: true, onSelect: () => confirmDeleteNote(note) },
  ];

  return (
    <main class="note-window" onMouseDown={dragWindow}>
      <NoteSheet session={session} note={note}>
        <IconButton
          small
          icon={Pin}
          label="Ghim trên cùng"
          pressed={pinned}
          onClick={() => session.edit({ is_pinned_top: !pinned })}
        />
        <IconButton
          small
          icon={Ellipsis}
          label="Tùy chọn ghi chú"
          aria-haspopup="menu"
          onClick={(event) => setOverlay({ show: "menu", anchor: event.currentTarget })}
        />
        <IconButton
          small
          icon={X}
          label="Đóng ghi chú"
          onClick={async () => (await saveBeforeClosing(session)) && thisWindow.close()}
        />
      </NoteSheet>
      {/* Outside the sheet, so that these keep the theme's colours instead of the paper's. */}
      {overlay?.show === "menu" && (
        <Menu
          label="Tùy chọn ghi chú"
          anchor={overlay.anchor}
          items={menuItems(overlay.anchor)}
          onClose={closeOverlay}
        />
      )}
      {overlay?.show === "look" && (
        <Popover class="note-look" label="Màu và chữ" anchor={overlay.anchor} onClose={closeOverlay}>
          <NoteLook session={session} note={note} />
        </Popover>
      )}
      {overlay?.show === "lock" && <LockDialog session={session} onClose={closeOverlay} />}
    </main>
  );
}
