import { useState } from "preact/hooks";
import { getLocalBackupStatus } from "../../../api/exchange";
import { FormDialog, TextField } from "../../../controls";
import { settings, updateSettings } from "../../../theme/settings";

const ABSOLUTE_PATH = /^([a-z]:[\\/]|\/)/i;
const REFUSED = "Hãy nhập đường dẫn đầy đủ của một thư mục trên máy này, không phải thư mục mạng và không chứa “..”.";

async function moveBackupsTo(folder: string, former: string) {
  if (folder && !ABSOLUTE_PATH.test(folder)) throw new Error(REFUSED);
  await updateSettings({ backup_folder: folder });
  // The core judges the path, and would silently use the default folder in place of an unsafe one.
  if (folder && (await getLocalBackupStatus()).backup_dir !== folder) {
    await updateSettings({ backup_folder: former });
    throw new Error(REFUSED);
  }
}

export function FolderDialog({ onClose }: { onClose: () => void }) {
  const [former] = useState(() => String(settings.value.backup_folder ?? ""));
  const [typed, setTyped] = useState(former);
  // Explorer's "Copy as path" puts quotes around it.
  const folder = typed.trim().replace(/^"(.*)"$/, "$1");
  return (
    <FormDialog title="Thư mục sao lưu" width={480} onSubmit={() => moveBackupsTo(folder, former)} onClose={onClose}>
      <TextField
        label="Đường dẫn"
        placeholder="Để trống để dùng thư mục mặc định"
        hint="Các bản đã có vẫn ở thư mục cũ. Khi dữ liệu bị hỏng, Orvane chỉ tự khôi phục từ thư mục mặc định."
        value={typed}
        onChange={setTyped}
      />
    </FormDialog>
  );
}
