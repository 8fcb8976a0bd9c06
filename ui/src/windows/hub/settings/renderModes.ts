import type { RenderMode } from "../../../api/settings";

export const RENDER_MODES: { value: RenderMode; label: string; hint: string }[] = [
  { value: "full", label: "Đầy đủ", hint: "Trong suốt, kính mờ và chuyển động." },
  { value: "balanced", label: "Cân bằng", hint: "Trong suốt và chuyển động, không làm mờ." },
  { value: "lite", label: "Nhẹ", hint: "Nền đặc, không chuyển động; hợp với máy cấu hình thấp." },
];
