import type { NoteAttachment } from "./attachments";
import { call } from "./host";

export interface StickyNote {
  id: string;
  title: string;
  /** A vault text while `is_locked`. */
  content: string;
  tags: string[];
  font_family: string;
  font_size: number;
  fore_color: string;
  back_color: string;
  opacity: number;
  pos_x: number;
  pos_y: number;
  width: number;
  height: number;
  is_open: boolean;
  is_pinned_top: boolean;
  is_locked: boolean;
  zoom: number;
  sort_order: number;
  attachments: NoteAttachment[];
  updated_at: string;
}

declare module "./host" {
  interface Events {
    /** Carries the note after a save, and null after any other change. */
    "notes-changed": StickyNote | null;
  }
}

export const listNotes = () => call<StickyNote[]>("list_notes");
export const saveNote = (note: StickyNote) => call<StickyNote>("save_note", { note });
export const deleteNote = (id: string) => call("delete_note", { id });
export const openNoteWindow = (id: string) => call("open_note_window", { id });
export const closeAllNoteWindows = () => call("close_all_note_windows");
