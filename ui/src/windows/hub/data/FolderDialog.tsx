import { useState } from "preact/hooks";
import { FormDialog, TextField } from "../../../controls";

interface FolderDialogProps {
  title: string;
  /** The folder chosen now, or the empty text. */
  current: string;
  placeholder: string;
  hint: string;
  /** Stores the folder, or rejects with why it cannot; the dialog then stays. */
  onChoose: (folder: string) => Promise<unknown>;
  onClose: () => void;
}

export const ABSOLUTE_PATH = /^([a-z]:[\\/]|\/)/i;

/** Asks for the path of a folder on this computer. */
export function FolderDialog({ title, current, placeholder, hint, onChoose, onClose }: FolderDialogProps) {
  const [typed, setTyped] = useState(current);
  // Explorer's "Copy as path" puts quotes around it.
  const folder = typed.trim().replace(/^"(.*)"$/, "$1");
  return (
    <FormDialog title={title} width={480} onSubmit={() => onChoose(folder)} onClose={onClose}>
      <TextField label="Đường dẫn" placeholder={placeholder} hint={hint} value={typed} onChange={setTyped} />
    </FormDialog>
  );
}
