import "./Attachments.css";
import { FolderOpen, Paperclip, X } from "lucide-preact";
import {
  type Attachment,
  openAttachmentFile,
  pickAttachmentFiles,
  revealAttachmentFile,
  type StagedAttachment,
  stageAttachmentFiles,
} from "../api/attachments";
import { useAction, useFileDrop } from "../api/hooks";
import { cx, formatBytes } from "../lib/text";
import { Button, IconButton } from "./Button";
import { Notice } from "./States";
import { attempt } from "./toast";

/** Files to open or show in their folder; with `onRemove`, also to take off. */
export function AttachmentList<T extends Attachment>({
  files,
  onRemove,
}: {
  files: T[];
  onRemove?: (file: T) => void;
}) {
  if (files.length === 0) return null;
  return (
    <ul class="attachments" aria-label="Tệp đính kèm">
      {files.map((file) => (
        <li key={file.id}>
          <button type="button" class="row grow" onClick={() => attempt(openAttachmentFile(file.file_path))}>
            <Paperclip size={13} />
            <span class="grow ellipsis" data-tip={file.file_name}>
              {file.file_name}
            </span>
            <small>{formatBytes(file.file_size)}</small>
          </button>
          <IconButton
            small
            icon={FolderOpen}
            label={`Hiện ${file.file_name} trong thư mục`}
            onClick={() => attempt(revealAttachmentFile(file.file_path))}
          />
          {onRemove && <IconButton small icon={X} label={`Gỡ ${file.file_name}`} onClick={() => onRemove(file)} />}
        </li>
      ))}
    </ul>
  );
}

/** Takes files from the system's dialog, and those dropped on the window while it is mounted. */
export function AttachmentDrop({ onAdd }: { onAdd: (files: StagedAttachment[]) => void }) {
  const { run, busy, error } = useAction();
  const hovering = useFileDrop((paths) => run(async () => onAdd(await stageAttachmentFiles(paths))));
  return (
    <>
      <div class={cx("attachment-drop row", hovering && "attachment-drop-ready")}>
        <Button small icon={Paperclip} busy={busy} onClick={() => run(async () => onAdd(await pickAttachmentFiles()))}>
          Đính kèm tệp
        </Button>
        <span class="muted small">{hovering ? "Thả để đính kèm" : "hoặc kéo thả tệp vào cửa sổ"}</span>
      </div>
      {error && <Notice tone="danger">{error}</Notice>}
    </>
  );
}
