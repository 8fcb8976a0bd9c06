import { CalendarSync, Download } from "lucide-preact";
import { exportIcsText, importIcsText } from "../../../api/exchange";
import { Button, Card } from "../../../controls";
import { isoOf } from "../../../lib/dates";
import { readTextFile, saveTextFile } from "../../../lib/files";
import { FileButton } from "./FileButton";
import { done, type Report, useTransfer } from "./useTransfer";

async function importFile(file: File): Promise<Report> {
  const count = await importIcsText(await readTextFile(file));
  // Nothing new: the file held no event, or only events that are here already.
  if (count === 0) return { tone: "warning", text: `Không có sự kiện mới nào trong “${file.name}”.` };
  return done(`Đã nhập ${count} sự kiện từ “${file.name}”.`);
}

async function exportFile(tell: (report: Report) => void): Promise<Report> {
  const name = `orvane-lich-${isoOf(new Date())}.ics`;
  saveTextFile(name, await exportIcsText(), "text/calendar", (written) => tell(done(`Đã lưu “${written}”.`)));
  return undefined;
}

export function CalendarFileCard() {
  const { start, tell, isBusy, notice } = useTransfer<"import" | "export">();
  return (
    <Card title="Tệp lịch (.ics)" icon={CalendarSync} subtitle="Trao đổi sự kiện với các ứng dụng lịch khác.">
      <p class="muted small">
        Tệp .ics không mang được lịch âm: sự kiện lặp theo âm lịch được xuất thành lặp theo dương lịch. Khi nhập, múi
        giờ, ngày ngoại lệ, kiểu lặp cách quãng và kiểu “thứ Sáu đầu tháng” không được áp dụng.
      </p>
      {notice}
      <div class="row wrap">
        <FileButton accept=".ics" busy={isBusy("import")} onFile={(file) => start("import", () => importFile(file))}>
          Nhập tệp .ics
        </FileButton>
        <Button icon={Download} busy={isBusy("export")} onClick={() => start("export", () => exportFile(tell))}>
          Xuất tệp .ics
        </Button>
      </div>
    </Card>
  );
}
