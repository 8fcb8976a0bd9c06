import { Download, Stethoscope } from "lucide-preact";
import { type DiagnosticsReport, getDiagnosticsReport } from "../../../api/app";
import { useQuery } from "../../../api/hooks";
import { attempt, Button, Card, Facts, Loaded } from "../../../controls";
import { saveTextFile } from "../../../lib/files";
import { formatBytes } from "../../../lib/text";
import { RENDER_MODES } from "./renderModes";

const factsOf = (report: DiagnosticsReport): [string, string | number][] => [
  ["Hệ điều hành", `${report.os_name}${report.os_build ? ` (bản dựng ${report.os_build})` : ""}`],
  ["Hỗ trợ cửa sổ trong suốt", report.dwm_enabled ? "Có" : "Không"],
  ["Hiệu ứng nên dùng", RENDER_MODES.find((mode) => mode.value === report.recommended_render_mode)?.label ?? ""],
  [
    "Dữ liệu",
    `${report.events_count} sự kiện, ${report.notes_count} ghi chú, ${report.widgets_enabled} widget đang bật`,
  ],
  ["Dung lượng", formatBytes(report.db_size_kb * 1024)],
  ["Thư mục dữ liệu", report.data_dir],
];

async function saveReport() {
  saveTextFile("orvane-chan-doan.json", JSON.stringify(await getDiagnosticsReport(), null, 2), "application/json");
}

export function Diagnostics() {
  const save = (
    <Button small icon={Download} onClick={() => attempt(saveReport())}>
      Lưu báo cáo
    </Button>
  );
  return (
    <Card title="Chẩn đoán" icon={Stethoscope} actions={save}>
      <Loaded query={useQuery(getDiagnosticsReport)}>{(report) => <Facts facts={factsOf(report)} />}</Loaded>
    </Card>
  );
}
