import { Archive, Download } from "lucide-preact";
import { exportBackupJson, restoreBackupJson } from "../../../api/exchange";
import { Button, Card, confirm } from "../../../controls";
import { isoOf } from "../../../lib/dates";
import { readTextFile, saveTextFile } from "../../../lib/files";
import { FileButton } from "./FileButton";
import { done, type Report, useTransfer } from "./useTransfer";

async function exportFile(tell: (report: Report) => void): Promise<Report> {
  const name = `orvane-sao-luu-${isoOf(new Date())}.json`;
  saveTextFile(name, await exportBackupJson(), "application/json", (written) => tell(done(`Đã lưu “${written}”.`)));
  return undefined;
}

export function FullBackupCard({ onRestored }: { onRestored: () => void }) {
  const { start, tell, isBusy, notice } = useTransfer<"restore" | "export">();

  async function restore(file: File) {
    const agreed = await confirm({
      title: "Khôi phục từ tệp này?",
      message: `Cài đặt và những mục có trong “${file.name}” sẽ ghi đè lên bản hiện tại. Các mục khác được giữ nguyên.`,
      action: "Khôi phục",
      danger: true,
    });
    if (!agreed) return;
    await start("restore", async () => done(await restoreBackupJson(await readTextFile(file))));
    onRestored();
  }

  const actions = (
    <>
      <FileButton accept=".json" busy={isBusy("restore")} onFile={restore}>
        Khôi phục
      </FileButton>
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
