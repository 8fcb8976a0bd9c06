import { FolderOpen, ShieldCheck } from "lucide-preact";
import { useState } from "preact/hooks";
import {
  getLocalBackupStatus,
  type LocalBackupStatus,
  openLocalBackupFolder,
  runLocalBackupNow,
} from "../../../api/exchange";
import type { Query } from "../../../api/hooks";
import { attempt, Button, Card, Loaded, Notice, SettingRow, Switch } from "../../../controls";
import { details, formatBytes } from "../../../lib/text";
import { settings, updateSettings } from "../../../theme/settings";
import { startNotices } from "../unreadStartNotices";
import { ABSOLUTE_PATH, FolderDialog } from "./FolderDialog";
import { done, useTransfer } from "./useTransfer";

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

/** Intact, yet beside the notice that the calendar started anew, "intact" reads as if nothing was lost. */
function currentData(status: LocalBackupStatus) {
  if (!status.db_integrity_ok) return "Có lỗi";
  return startNotices.value?.length ? "Bắt đầu lại, xem thông báo ở trên" : "Nguyên vẹn";
}

function Figures({ status }: { status: LocalBackupStatus }) {
  const count = status.snapshot_count;
  const figures = [
    ["Lần sao lưu gần nhất", status.last_backup_at || "Chưa có"],
    ["Đang giữ", details(`${count} bản`, count > 0 && formatBytes(status.total_size_kb * 1024))],
    ["Dữ liệu hiện tại", currentData(status)],
  ];
  return (
    <>
      <dl class="columns backup-figures">
        {figures.map(([name, value]) => (
          <div key={name}>
            <dt class="muted small">{name}</dt>
            <dd>{value}</dd>
          </div>
        ))}
      </dl>
      {status.latest_document_warning && <Notice tone="warning">{status.latest_document_warning}</Notice>}
      {!status.db_integrity_ok && (
        <Notice tone="danger">
          Dữ liệu không đạt kiểm tra toàn vẹn. Hãy xuất tệp sao lưu đầy đủ, rồi khởi động lại để Orvane tự khôi phục.
        </Notice>
      )}
    </>
  );
}

export function LocalBackupsCard({ status }: { status: Query<LocalBackupStatus> }) {
  const { start, isBusy, notice } = useTransfer<"backup">();
  const [choosingFolder, setChoosingFolder] = useState(false);

  async function backUp() {
    await runLocalBackupNow().finally(status.reload);
    return done("Đã sao lưu xong.");
  }

  const now = (
    <Button variant="primary" busy={isBusy("backup")} onClick={() => start("backup", backUp)}>
      Sao lưu ngay
    </Button>
  );
  return (
    <Card title="Sao lưu trên máy" icon={ShieldCheck} subtitle="Giữ lại 7 bản mới nhất đã qua kiểm tra." actions={now}>
      <Loaded query={status}>{(current) => <Figures status={current} />}</Loaded>
      {notice}
      <Switch
        label="Tự động sao lưu mỗi ngày"
        value={settings.value.auto_backup_enabled !== false}
        onChange={(auto_backup_enabled) => attempt(updateSettings({ auto_backup_enabled }))}
      />
      <SettingRow label="Thư mục sao lưu" hint={<span class="selectable">{status.data?.backup_dir}</span>}>
        <div class="row">
          <Button onClick={() => setChoosingFolder(true)}>Đổi thư mục</Button>
          <Button icon={FolderOpen} onClick={() => attempt(openLocalBackupFolder())}>
            Mở thư mục
          </Button>
        </div>
      </SettingRow>
      {choosingFolder && (
        <FolderDialog
          title="Thư mục sao lưu"
          current={String(settings.value.backup_folder ?? "")}
          placeholder="Để trống để dùng thư mục mặc định"
          hint="Các bản đã có vẫn ở thư mục cũ. Khi dữ liệu bị hỏng, Orvane chỉ tự khôi phục từ thư mục mặc định."
          onChoose={(folder) => moveBackupsTo(folder, String(settings.value.backup_folder ?? ""))}
          onClose={() => setChoosingFolder(false)}
        />
      )}
    </Card>
  );
}
