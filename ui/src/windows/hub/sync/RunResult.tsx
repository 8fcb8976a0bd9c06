import type { GoogleSyncResult } from "../../../api/google";
import { Notice } from "../../../controls";

const MOST_WARNINGS = 6;

export function RunResult({ result }: { result: GoogleSyncResult }) {
  const counts = [
    ["Sự kiện nhận về", result.pulled],
    ["Sự kiện gửi đi", result.pushed],
    ["Sự kiện đã xóa", result.deleted],
    ["Ngày âm mới", result.lunar_exported],
    ["Việc cần làm", result.tasks_synced],
    ["Ghi chú nhận về", result.drive_uploaded ? result.drive_notes_merged : "–"],
  ];
  const warnings = [...new Set(result.warnings)];
  return (
    <>
      <dl class="run-counts">
        {counts.map(([name, count]) => (
          <div key={name}>
            <dt class="muted small">{name}</dt>
            <dd class="mono">{count}</dd>
          </div>
        ))}
      </dl>
      {warnings.length === 0 ? (
        <Notice tone="good">Đồng bộ hoàn tất.</Notice>
      ) : (
        <Notice tone="warning">
          <strong>Còn vài mục chưa đồng bộ được; lần sau Orvane sẽ thử lại.</strong>
          <ul>
            {warnings.slice(0, MOST_WARNINGS).map((warning) => (
              <li key={warning}>{warning}</li>
            ))}
          </ul>
          {warnings.length > MOST_WARNINGS && <p>Và {warnings.length - MOST_WARNINGS} cảnh báo khác.</p>}
        </Notice>
      )}
    </>
  );
}
