import { Archive, Download, Upload } from "lucide-preact";
import { backupSizeWarning, exportBackupJson, pickBackupFile, restoreBackupFile } from "../../../api/exchange";
import { Button, Card } from "../../../controls";
import { isoOf } from "../../../lib/dates";
import { saveTextFile } from "../../../lib/files";
import { confirmRestore } from "./confirmRestore";
import { done, type Report, useTransfer } from "./useTransfer";

async function exportFile(tell: (report: Report) => void): Promise<Report> {
  const name = `orvane-sao-luu-${isoOf(new Date())}.json`;
  let warning: string | null = null;
  const bytes = saveTextFile(name, await exportBackupJson(), "application/json", (written) =>
    tell(warning ? { tone: "warning", text: `Đã lưu “${written}”. ${warning}` } : done(`Đã lưu “${written}”.`)),
  );
  warning = await backupSizeWarning(bytes);
  return warning ? { tone: "warning", text: warning } : undefined;
}

// The core picks and reads the file: a long backup passed through the page would be held there several times.
async function restoreFile(): Promise<Report> {
  const path = await pickBackupFile();
  if (!path) return undefined;
  return (await confirmRestore(path)) ? done(await restoreBackupFile(path)) : undefined;
}

export function FullBackupCard({ onRestored }: { onRestored: () => void }) {
  const { start, tell, isBusy, notice } = useTransfer<"restore" | "export">();

  const actions = (
    <>
      <Button icon={Upload} busy={isBusy("restore")} onClick={() => start("restore", restoreFile).finally(onRestored)}>
        Khôi phục
      </Button>
      <Button icon={Download} busy={isBusy("export")} onClick={() => start("export", () => exportFile(tell))}>
        Xuất tệp .json
      </Button>
    </>
  );
  return (
    <Card
      title="Tệp sao lưu đầy đủ (.json)"
      icon={Archive}
      subtitle="Để cất giữ hoặc chuyển sang máy khác. Không gồm tệp đính kèm và đăng nhập Google."
      actions={actions}
    >
      {notice}
    </Card>
  );
}
