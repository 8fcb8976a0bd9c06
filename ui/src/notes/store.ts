import { useQuery } from "../api/hooks";
import { listNotes, openNoteWindow, type StickyNote, saveNote } from "../api/notes";

export const useNotes = () => useQuery(listNotes, [], ["notes-changed"]);

const UNTITLED = "Ghi chú không tên";

export const titleOf = (note: StickyNote) => note.title.trim() || UNTITLED;

export function blankNote(): StickyNote {
  // Staggered, so that several new notes do not hide one another.
  const step = (Math.floor(Date.now() / 1000) % 8) * 24;
  return {
    id: "",
    title: "",
    content: "",
    tags: [],
    font_family: "Be Vietnam Pro",
    font_size: 13,
    fore_color: "#422006",
    back_color: "#fef3c7",
    opacity: 0.96,
    pos_x: 380 + step,
    pos_y: 140 + step,
    width: 330,
    height: 280,
    is_open: false,
    is_pinned_top: false,
    is_locked: false,
    zoom: 100,
    sort_order: Math.floor(Date.now() / 1000),
    attachments: [],
    updated_at: "",
  };
}

export async function openNewNote() {
  await openNoteWindow((await saveNote(blankNote())).id);
}

export async function findNote(id: string): Promise<StickyNote | undefined> {
  return (await listNotes()).find((note) => note.id === id);
}

/**
 * Saves a change onto the note as it is stored now. The core records moves of the window without
 * telling the pages, so a copy held by a page would write old geometry back.
 */
export async function changeNote(id: string, change: (stored: StickyNote) => Partial<StickyNote>) {
  const stored = await findNote(id);
  if (!stored) throw new Error("Ghi chú này đã bị xóa.");
  return saveNote({ ...stored, ...change(stored) });
}
