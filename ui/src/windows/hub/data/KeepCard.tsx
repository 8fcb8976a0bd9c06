import { AppWindow, ClipboardPaste, Lightbulb, Upload } from "lucide-preact";
import { useState } from "preact/hooks";
import { importKeepTakeoutJson, openGoogleKeepViewer, pickAndImportKeepTakeout } from "../../../api/exchange";
import { attempt, Button, Card, FormDialog, TextArea } from "../../../controls";
import { done, type Report, useTransfer } from "./useTransfer";

function reportOf(count: number): Report {
  return count > 0 ? done(`Đã nhập ${count} ghi chú.`) : { tone: "warning", text: "Chưa có ghi chú nào được nhập." };
}

const importTakeout = async () => reportOf(await pickAndImportKeepTakeout());

function PasteDialog({ onImported, onClose }: { onImported: (count: number) => void; onClose: () => void }) {
  const [text, setText] = useState("");
  const submit = async () => onImported(await importKeepTakeoutJson(text));
  return (
    <FormDialog title="Dán ghi chú từ Keep" submitLabel="Nhập" onSubmit={submit} onClose={onClose}>
      <TextArea label="Nội dung tệp .json" rows={8} value={text} onChange={setText} />
    </FormDialog>
  );
}

export function KeepCard() {
  const [pasting, setPasting] = useState(false);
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
        <Button icon={ClipboardPaste} onClick={() => setPasting(true)}>
          Dán JSON
        </Button>
        <Button icon={AppWindow} onClick={() => attempt(openGoogleKeepViewer())}>
          Mở Google Keep
        </Button>
      </div>
      {pasting && (
        <PasteDialog
          onImported={(count) => start("import", async () => reportOf(count))}
          onClose={() => setPasting(false)}
        />
      )}
    </Card>
  );
}
