import { BatteryCharging, CalendarClock, SlidersHorizontal } from "lucide-preact";
import type { LiveWallpaperStatus, ScheduleMode } from "../../../api/wallpaper";
import { Card, FieldGroup, Segmented, Select, Slider, Switch } from "../../../controls";
import { intervalOptions } from "./intervals";
import { useConfig } from "./useConfig";

const FITS = [
  { value: "cover", label: "Phủ kín" },
  { value: "contain", label: "Vừa khung" },
  { value: "fill", label: "Kéo giãn" },
];
const MONITORS = [
  { value: "primary", label: "Màn hình chính" },
  { value: "all", label: "Mọi màn hình" },
];
const SCHEDULES: { value: ScheduleMode; label: string; hint: string }[] = [
  { value: "single", label: "Giữ một video", hint: "Video đã chọn được phát lặp lại." },
  { value: "playlist", label: "Lần lượt", hint: "Phát lần lượt mọi video có trên máy." },
  { value: "day_cycle", label: "Theo buổi", hint: "Chọn cảnh sáng, chiều hoặc đêm trong số video đã tải từ kho." },
];

const percent = (value: number) => `${Math.round(value)}%`;

export function Options({ status }: { status: LiveWallpaperStatus }) {
  const { config, bind } = useConfig(status);
  return (
    <div class="columns">
      <Card title="Hình ảnh và âm thanh" icon={SlidersHorizontal}>
        <FieldGroup label="Khung hình">
          <Segmented label="Khung hình" options={FITS} {...bind("fit_mode")} />
        </FieldGroup>
        <FieldGroup label="Phát trên">
          <Segmented label="Phát trên" options={MONITORS} {...bind("monitor_mode")} />
        </FieldGroup>
        <Slider label="Độ sáng" min={50} max={125} format={percent} {...bind("brightness")} />
        <Slider label="Làm mờ" min={0} max={10} format={(blur) => `${blur} px`} {...bind("blur_px")} />
        <Slider label="Phủ tối" min={0} max={55} format={percent} {...bind("dim_opacity")} />
        <Slider
          label="Tốc độ"
          min={0.25}
          max={2}
          step={0.25}
          format={(rate) => `${rate.toLocaleString("vi-VN")}×`}
          {...bind("playback_rate")}
        />
        <Slider
          label="Âm lượng"
          min={0}
          max={1}
          step={0.05}
          format={(volume) => percent(volume * 100)}
          {...bind("volume")}
        />
      </Card>
      <div class="stack">
        <Card title="Lịch phát" icon={CalendarClock}>
          <div class="field">
            <Segmented label="Lịch phát" options={SCHEDULES} {...bind("schedule_mode")} />
            <p class="field-hint">{SCHEDULES.find(({ value }) => value === config.schedule_mode)?.hint}</p>
          </div>
          {config.schedule_mode === "playlist" && (
            <Select
              label="Đổi video sau mỗi"
              options={intervalOptions(config.playlist_interval_min, 1440)}
              {...bind("playlist_interval_min")}
            />
          )}
          <Switch label="Tự phát khi mở Orvane" {...bind("auto_start")} />
        </Card>
        <Card title="Tự tạm dừng" icon={BatteryCharging} subtitle="Khi tạm dừng, video không tốn pin và sức máy.">
          <Switch label="Khi có ứng dụng toàn màn hình" {...bind("pause_on_fullscreen")} />
          <Switch label="Khi có cửa sổ phóng to" {...bind("pause_on_maximized")} />
          <Switch label="Khi máy chạy bằng pin" {...bind("pause_on_battery")} />
        </Card>
      </div>
    </div>
  );
}
