import {
  Activity,
  CalendarClock,
  CalendarDays,
  CalendarFold,
  CalendarRange,
  ChartLine,
  Clock3,
  CloudSun,
  Hourglass,
  PanelBottom,
  Quote,
  SquareSplitVertical,
  StickyNote,
  Timer,
  Watch,
} from "lucide-preact";

/** Apart from the catalogue, so that the quick menu can name the widgets without loading them. */
export const WIDGETS = {
  "calendar-month": { name: "Lịch tháng", icon: CalendarDays },
  "calendar-day": { name: "Lịch ngày", icon: CalendarFold },
  "events-list": { name: "Sự kiện sắp tới", icon: CalendarClock },
  "notes-list": { name: "Sổ ghi chú", icon: StickyNote },
  "popup-bar": { name: "Thanh lối tắt", icon: PanelBottom },
  "system-monitor": { name: "Hệ thống", icon: Activity },
  "clock-analog": { name: "Đồng hồ kim", icon: Clock3 },
  "clock-digital": { name: "Đồng hồ số", icon: Watch },
  "clock-flip": { name: "Đồng hồ lật", icon: SquareSplitVertical },
  datetime: { name: "Ngày và giờ", icon: CalendarRange },
  weather: { name: "Thời tiết", icon: CloudSun },
  stock: { name: "Chứng khoán", icon: ChartLine },
  countdown: { name: "Đếm ngược", icon: Hourglass },
  pomodoro: { name: "Pomodoro", icon: Timer },
  quotation: { name: "Danh ngôn", icon: Quote },
};

export type WidgetId = keyof typeof WIDGETS;
