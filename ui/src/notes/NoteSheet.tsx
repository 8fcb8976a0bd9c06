import "./NoteSheet.css";
import { CircleAlert, ListPlus, Paperclip } from "lucide-preact";
import type { ComponentChildren } from "preact";
import { useRef } from "preact/hooks";
import {
  type NoteAttachment,
  pickAttachmentFiles,
  type StagedAttachment,
  stageAttachmentFiles,
} from "../api/attachments";
import { useFileDrop } from "../api/hooks";
import type { StickyNote } from "../api/notes";
import { AttachmentList } from "../controls/Attachments";
import { Button, IconButton } from "../controls/Button";
import { confirm } from "../controls/Dialog";
import { attempt } from "../controls/toast";
import { NoteTags } from "./NoteTags";
import { NoteText, type NoteTextHandle } from "./NoteText";
import { PasswordPrompt } from "./PasswordPrompt";
import { paperStyle } from "./paper";
import type { NoteSession } from "./session";

interface NoteProps {
  session: NoteSession;
  note: StickyNote;
}

function OpenNote({ session, note }: NoteProps) {
  const text = useRef<NoteTextHandle>(null);
  // Dialogs take time, so the list is read again when they answer.
  const attachments = () => session.note.value?.attachments ?? [];

  async function attach(staging: Promise<StagedAttachment[]>) {
    const added = (await staging).map(({ owner_id: _, ...file }) => ({ ...file, note_id: note.id }));
    if (added.length > 0) session.edit({ attachments: [...attachments(), ...added] });
  }

  async function detach(file: NoteAttachment) {
    const message = `Bản sao của “${file.file_name}” trong ghi chú sẽ bị xóa.`;
    if (await confirm({ title: "Gỡ tệp đính kèm?", message, action: "Gỡ", danger: true }))
      session.edit({ attachments: attachments().filter(({ id }) => id !== file.id) });
  }

  const hovering = useFileDrop((paths) => attempt(attach(stageAttachmentFiles(paths))));

  return (
    <>
      <NoteText handle={text} content={note.content} onChange={(content) => session.edit({ content })} />
      <AttachmentList files={note.attachments} onRemove={detach} />
      <footer>
        <NoteTags tags={note.tags} onChange={(tags) => session.edit({ tags })} />
        <IconButton small icon={ListPlus} label="Thêm việc cần làm" onClick={() => text.current?.addItem()} />
        <IconButton
          small
          icon={Paperclip}
          label="Đính kèm tệp"
          onClick={() => attempt(attach(pickAttachmentFiles()))}
        />
      </footer>
      {hovering && <p class="note-drop">Thả để đính kèm</p>}
    </>
  );
}

/** A note to read and write, on its own paper. The children stand beside the title. */
export function NoteSheet({ session, note, children }: NoteProps & { children?: ComponentChildren }) {
  const error = session.error.value;
  return (
    <div class="paper note-sheet" style={paperStyle(note)}>
      <header>
        <label class="note-title" data-title={note.title || "Tiêu đề"}>
          <input
            class="selectable"
            aria-label="Tiêu đề"
            placeholder="Tiêu đề"
            spellcheck={false}
            value={note.title}
            onInput={(event) => session.edit({ title: event.currentTarget.value })}
          />
        </label>
        {children}
      </header>
      {session.sealed.value ? <PasswordPrompt session={session} /> : <OpenNote session={session} note={note} />}
      {error && (
        <div class="note-error" role="alert">
          <CircleAlert size={15} />
          <p class="grow selectable">Chưa lưu được: {error}</p>
          <Button small onClick={() => session.save()}>
            Thử lại
          </Button>
        </div>
      )}
    </div>
  );
}
