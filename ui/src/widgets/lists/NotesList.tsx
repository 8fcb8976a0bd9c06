import "./lists.css";
import { Lock, Plus, StickyNote as StickyNoteIcon } from "lucide-preact";
import { openNoteWindow, type StickyNote } from "../../api/notes";
import { IconButton } from "../../controls/Button";
import { attempt } from "../../controls/toast";
import { VirtualList } from "../../controls/VirtualList";
import { withAlpha } from "../../lib/color";
import { details } from "../../lib/text";
import { checklistProgress, readLines } from "../../notes/checklist";
import { openNewNote, titleOf, useNotes } from "../../notes/store";
import { Unanswered, WidgetHeader, WidgetMessage } from "../parts";

function summaryOf({ content, is_locked }: StickyNote) {
  if (is_locked) return "Đã khóa";
  const { done, total } = checklistProgress(content);
  const firstOpenLine = readLines(content).find((line) => line.text.trim() && !line.done);
  return details(total > 0 && `${done}/${total} việc`, firstOpenLine?.text) || "Chưa có nội dung";
}

function NoteRow({ note }: { note: StickyNote }) {
  const Icon = note.is_locked ? Lock : StickyNoteIcon;
  return (
    <div class="widget-row">
      <span
        class="note-chip"
        style={{ background: withAlpha(note.back_color, 1), color: withAlpha(note.fore_color, 1) }}
      >
        <Icon />
      </span>
      <button type="button" data-tip="Mở trên màn hình" onClick={() => attempt(openNoteWindow(note.id))}>
        <b class="ellipsis">{titleOf(note)}</b>
        <small class="ellipsis">{summaryOf(note)}</small>
      </button>
    </div>
  );
}

export function NotesList() {
  const query = useNotes();
  const add = () => attempt(openNewNote());
  return (
    <>
      <WidgetHeader icon={StickyNoteIcon} title="Ghi chú">
        <IconButton icon={Plus} label="Ghi chú mới" onClick={add} />
      </WidgetHeader>
      {!query.data || query.error ? (
        <Unanswered query={query} />
      ) : query.data.length === 0 ? (
        <WidgetMessage icon={StickyNoteIcon} text="Chưa có ghi chú nào." action="Viết ghi chú" onAction={add} />
      ) : (
        <VirtualList label="Ghi chú" items={query.data} rowHeight={48} keyOf={(note) => note.id}>
          {(note) => <NoteRow note={note} />}
        </VirtualList>
      )}
    </>
  );
}
