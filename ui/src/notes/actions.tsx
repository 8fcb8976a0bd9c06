import { EyeOff, Lock, LockOpen } from "lucide-preact";
import { deleteNote, type StickyNote } from "../api/notes";
import { confirmDelete } from "../controls/confirmDelete";
import { confirm } from "../controls/Dialog";
import { attempt } from "../controls/toast";
import type { NoteSession } from "./session";
import { titleOf } from "./store";
import { VaultWarning } from "./VaultFields";

export const confirmDeleteNote = (note: StickyNote) =>
  confirmDelete("ghi chú", titleOf(note), () => deleteNote(note.id));

/** What can be done about a note's lock in the state that it is in. */
export function lockActions(session: NoteSession, askToLock: () => void) {
  // A step of its own: in a note's small window it would scroll out of sight above the password fields.
  async function warnAndLock() {
    if (await confirm({ title: "Trước khi khóa", message: <VaultWarning />, action: "Tôi đã hiểu" })) askToLock();
  }

  async function removeLock() {
    const question = { title: "Bỏ khóa ghi chú?", message: "Nội dung sẽ được lưu không mã hóa.", action: "Bỏ khóa" };
    if (await confirm(question)) await attempt(session.removeLock());
  }

  if (!session.note.value?.is_locked) return [{ label: "Khóa ghi chú", icon: Lock, onSelect: warnAndLock }];
  if (session.sealed.value) return [];
  return [
    { label: "Khóa lại", icon: EyeOff, onSelect: () => void session.seal() },
    { label: "Bỏ khóa", icon: LockOpen, onSelect: removeLock },
  ];
}
