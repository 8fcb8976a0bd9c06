import { AppWindow, Lightbulb, Upload } from "lucide-preact";
import { openGoogleKeepViewer, pickAndImportKeepTakeout } from "../../../api/exchange";
import { attempt, Button, Card } from "../../../controls";
import { done, type Report, useTransfer } from "./useTransfer";

async function importTakeout(): Promise<Report> {
  const count = await pickAndImportKeepTakeout();
  return count > 0 ? done(`Đã nhập ${count} ghi chú.`) : { tone: "warning", text: "Chưa có ghi chú nào được nhập." };
}

export function KeepCard() {
  const { start, isBusy, notice } = useTransfer<"import">();
  return (
    <Card title="Google Keep" icon={Lightbulb} subtitle="Đưa ghi chú từ Keep về máy của bạn.">
      <p class="muted small">
        Tải dữ liệu Keep về bằng Google Takeout, giải nén rồi chọn các tệp .json. Nhập lại cùng một tệp sẽ tạo thêm một
        ghi chú nữa.
      </p>
      {notice}
      <div class="row wrap">
        <Button icon={Upload} busy={isBusy("import")} onClick={() => start("import", importTakeout)}>
          Nhập từ Takeout
        </Button>
        <Button icon={AppWindow} onClick={() => attempt(openGoogleKeepViewer())}>
          Mở Google Keep
        </Button>
      </div>
    </Card>
  );
}
