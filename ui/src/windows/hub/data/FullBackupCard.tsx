import { Archive, Download, Upload } from "lucide-preact";
import { backupSizeWarning, exportBackupJson, pickBackupFile, restoreBackupFile } from "../../../api/exchange";
import { Button, Card } from "../../../controls";
import { isoOf } from "../../../lib/dates";
import { saveTextFile } from "../../../lib/files";
import { confirmRestore } from "./confirmRestore";
import { done, type Report, useTransfer } from "./useTransfer";

// The file may be saved before or after the core has weighed it: the report says whatever is known by then.
async function exportFile(tell: (report: Report) => void): Promise<Report> {
  const name = `orvane-sao-luu-${isoOf(new Date())}.json`;
  let warning: string | null = null;
  let written: string | null = null;
  const report = (): Report => {
    const saved = written && `Đã lưu “${written}”.`;
    if (!warning) return saved ? done(saved) : undefined;
    return { tone: "warning", text: saved ? `${saved} ${warning}` : warning };
  };
  const bytes = saveTextFile(name, await exportBackupJson(), "application/json", (savedAs) => {
    written = savedAs;
    tell(report());
  });
  warning = await backupSizeWarning(bytes);
  return report();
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
