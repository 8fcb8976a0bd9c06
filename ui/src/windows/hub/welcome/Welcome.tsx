import "./welcome.css";
import { BellRing, LayoutGrid, Sparkles } from "lucide-preact";
import { attempt, Button, Dialog, FieldGroup } from "../../../controls";
import { updateSettings } from "../../../theme/settings";
import { StartupSwitch } from "../settings/StartupSwitch";
import { ThemePicker } from "../settings/ThemePicker";

const POINTS = [
  { Icon: Sparkles, title: "Gõ một câu là xong", text: "Thử “Giỗ ông 15/7 âm lịch nhắc trước 2 ngày” ở ô Thêm nhanh." },
  { Icon: LayoutGrid, title: "Lịch ngay trên màn hình", text: "15 widget và ghi chú dán, kéo đến đâu tùy bạn." },
  { Icon: BellRing, title: "Luôn nhắc đúng hẹn", text: "Đóng cửa sổ này, Orvane vẫn chạy ở khay hệ thống." },
];

/** Shown by the hub until the user has finished it. */
export function Welcome() {
  const finish = () => attempt(updateSettings({ onboarding_completed: true }));
  const start = (
    <Button variant="primary" autofocus onClick={finish}>
      Bắt đầu
    </Button>
  );
  return (
    <Dialog title="Chào mừng bạn đến với Orvane Pro" width={800} onClose={finish} footer={start}>
      <ul class="welcome-points columns">
        {POINTS.map(({ Icon, title, text }) => (
          <li key={title}>
            <span class="tile">
              <Icon size={17} />
            </span>
            <strong>{title}</strong>
            <p class="muted small">{text}</p>
          </li>
        ))}
      </ul>
      <FieldGroup label="Chọn giao diện bạn thích">
        <ThemePicker />
      </FieldGroup>
      <StartupSwitch />
    </Dialog>
  );
}
