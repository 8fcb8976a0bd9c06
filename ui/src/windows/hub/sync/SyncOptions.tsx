import { SlidersHorizontal } from "lucide-preact";
import { attempt, Card, Select, SettingRow, Switch } from "../../../controls";
import { formatInterval } from "../../../lib/dates";
import { settings, updateSettings } from "../../../theme/settings";
import { intervalOf, LUNAR_CALENDAR } from "./model";

const INTERVALS = [5, 15, 30, 60, 120, 240].map((value) => ({ value, label: formatInterval(value) }));

type Flag = "google_auto_sync" | "google_sync_lunar_calendar" | "google_sync_tasks" | "google_sync_drive_notes";

const bind = (flag: Flag) => ({
  value: settings.value[flag] !== false,
  onChange: (on: boolean) => attempt(updateSettings({ [flag]: on })),
});

export function SyncOptions() {
  return (
    <Card
      title="Tùy chọn đồng bộ"
      icon={SlidersHorizontal}
      subtitle="Sự kiện đã khóa không được đưa lên Google Calendar."
    >
      <Switch
        label="Sự kiện âm lịch lên Google Calendar"
        hint={`Ngày giỗ, ngày rằm của ba năm tới hiện trong lịch riêng “${LUNAR_CALENDAR}”.`}
        {...bind("google_sync_lunar_calendar")}
      />
      <Switch
        label="Google Tasks và lời nhắc Keep"
        hint="Hiện trong mục Việc cần làm."
        {...bind("google_sync_tasks")}
      />
      <Switch
        label="Ghi chú và sự kiện âm lịch giữa các máy"
        hint="Qua một tệp ẩn trên Google Drive mà chỉ Orvane đọc được. Tệp đính kèm ở lại trên máy."
        {...bind("google_sync_drive_notes")}
      />
      <Switch label="Tự động đồng bộ" hint="Chạy nền khi Orvane đang mở." {...bind("google_auto_sync")} />
      <SettingRow label="Đồng bộ sau mỗi">
        <Select
          hideLabel
          label="Đồng bộ sau mỗi"
          options={INTERVALS}
          disabled={settings.value.google_auto_sync === false}
          value={intervalOf(settings.value)}
          onChange={(minutes) => attempt(updateSettings({ google_sync_interval_min: minutes }))}
        />
      </SettingRow>
    </Card>
  );
}
