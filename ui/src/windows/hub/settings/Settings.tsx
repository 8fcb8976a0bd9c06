import "./settings.css";
import { Keyboard, Palette, SlidersHorizontal } from "lucide-preact";
import { triggerTestAlarm } from "../../../api/alarms";
import { attempt, Button, Card, Section, Segmented, SettingRow } from "../../../controls";
import { renderMode, updateSettings } from "../../../theme/settings";
import { LANGUAGES, quotationLanguage } from "../quotations/languages";
import { Diagnostics } from "./Diagnostics";
import { RENDER_MODES } from "./renderModes";
import { StartupSwitch } from "./StartupSwitch";
import { ThemePicker } from "./ThemePicker";
import { Updates } from "./Updates";
import { WidgetOptions } from "./WidgetOptions";

const HOTKEYS = [
  ["L", "Mở lịch tháng"],
  ["E", "Thêm sự kiện"],
  ["N", "Tạo ghi chú nhanh"],
  ["W", "Chuyển sang hình nền động kế tiếp"],
];

export function Settings() {
  return (
    <Section title="Cài đặt" subtitle="Mọi thay đổi được lưu và áp dụng ngay">
      <Card
        title="Giao diện"
        icon={Palette}
        subtitle="Dừng chuột trên một mẫu để xem thử trên mọi cửa sổ, nhấp để chọn."
      >
        <ThemePicker />
        <SettingRow label="Hiệu ứng" hint={RENDER_MODES.find((mode) => mode.value === renderMode.value)?.hint}>
          <Segmented
            label="Hiệu ứng"
            options={RENDER_MODES}
            value={renderMode.value}
            onChange={(render_mode) => attempt(updateSettings({ render_mode }))}
          />
        </SettingRow>
      </Card>
      <div class="settings-pair">
        <Card title="Chung" icon={SlidersHorizontal}>
          <StartupSwitch />
          <SettingRow label="Ngôn ngữ danh ngôn">
            <Segmented
              label="Ngôn ngữ danh ngôn"
              options={LANGUAGES}
              value={quotationLanguage()}
              onChange={(quotation_lang) => attempt(updateSettings({ quotation_lang }))}
            />
          </SettingRow>
          <SettingRow label="Cửa sổ nhắc nhở" hint="Xem trước một lời nhắc mẫu.">
            <Button onClick={() => attempt(triggerTestAlarm())}>Nhắc thử</Button>
          </SettingRow>
        </Card>
        <WidgetOptions />
        <Card title="Phím tắt" icon={Keyboard} subtitle="Dùng được cả khi bạn đang ở ứng dụng khác.">
          {HOTKEYS.map(([key, action]) => (
            <p key={key} class="hotkey row">
              <span class="grow">{action}</span>
              <kbd>Ctrl</kbd> <kbd>Alt</kbd> <kbd>{key}</kbd>
            </p>
          ))}
        </Card>
        <Updates />
      </div>
      <Diagnostics />
    </Section>
  );
}
