import { Lock, MonitorUp, Paperclip, Trash2 } from "lucide-preact";
import { openNoteWindow, type StickyNote } from "../../../api/notes";
import { attempt, IconButton } from "../../../controls";
import { formatTimestamp } from "../../../lib/dates";
import { confirmDeleteNote } from "../../../notes/actions";
import { readLines } from "../../../notes/checklist";
import { paperStyle } from "../../../notes/paper";
import { titleOf } from "../../../notes/store";

const PREVIEW_LINES = 7;

function Preview({ note }: { note: StickyNote }) {
  if (note.is_locked) {
    return (
      <div class="note-card-locked">
        <Lock size={20} /> Đã khóa
      </div>
    );
  }
  const lines = readLines(note.content.slice(0, 1000)).slice(0, PREVIEW_LINES);
  return (
    <div class="note-card-text">
      {lines.map(({ offset, text, done }) => (
        <p key={offset} class="note-line">
          {done !== undefined && (
            <input type="checkbox" class="tick" disabled aria-label={text || "Việc"} checked={done} />
          )}
          <span>{text}</span>
        </p>
      ))}
    </div>
  );
}

export function NoteCard({ note, onEdit }: { note: StickyNote; onEdit: () => void }) {
  const title = titleOf(note);
  return (
    <article class="paper note-card" style={paperStyle(note)} aria-label={title}>
      <h2>
        <button type="button" class="ellipsis" onClick={onEdit}>
          {title}
        </button>
      </h2>
      <Preview note={note} />
      <footer>
        <p class="grow ellipsis">
          {note.tags.map((tag) => `#${tag}`).join(" ") || formatTimestamp(note.updated_at).split(" ")[0]}
        </p>
        {note.attachments.length > 0 && (
          <span data-tip={`${note.attachments.length} tệp đính kèm`}>
            <Paperclip size={12} /> {note.attachments.length}
          </span>
        )}
        <IconButton
          small
          icon={MonitorUp}
          label="Mở trên màn hình"
          pressed={note.is_open}
          onClick={() => attempt(openNoteWindow(note.id))}
        />
        <IconButton small icon={Trash2} label="Xóa ghi chú" onClick={() => confirmDeleteNote(note)} />
      </footer>
    </article>
  );
}
