import { call } from "./host";

export interface Attachment {
  id: string;
  file_name: string;
  file_path: string;
  file_size: number;
}
export type EventAttachment = Attachment & { event_id: string };
export type NoteAttachment = Attachment & { note_id: string };
export type StagedAttachment = Attachment & { owner_id: string };

export const pickAttachmentFiles = () => call<StagedAttachment[]>("pick_attachment_files");
export const stageAttachmentFiles = (paths: string[]) => call<StagedAttachment[]>("stage_attachment_files", { paths });
export const openAttachmentFile = (filePath: string) => call("open_attachment_file", { filePath });
export const revealAttachmentFile = (filePath: string) => call("reveal_attachment_file", { filePath });
