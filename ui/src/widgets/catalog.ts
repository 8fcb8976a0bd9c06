import type { ComponentType } from "preact";
import { PopupBar } from "./bar/PopupBar";
import { DayLeaf } from "./calendar/DayLeaf";
import { MonthWidget } from "./calendar/MonthWidget";
import { AnalogClock } from "./clocks/AnalogClock";
import { FlipClock } from "./clocks/FlipClock";
import { DateTime, DigitalClock } from "./clocks/TextClocks";
import { CountdownWidget } from "./countdown/CountdownWidget";
import { EventsList } from "./lists/EventsList";
import { NotesList } from "./lists/NotesList";
import { SystemMonitor } from "./monitor/SystemMonitor";
import { Pomodoro } from "./pomodoro/Pomodoro";
import { Quotation } from "./quotation/Quotation";
import { Stocks } from "./stock/Stocks";
import type { WidgetProps } from "./types";
import { Weather } from "./weather/Weather";

export interface WidgetKind {
  id: string;
  name: string;
  view: ComponentType<WidgetProps>;
  /** The size that it is drawn for. */
  size: [width: number, height: number];
  /** A list answers a larger window with more rows; everything else grows with it. */
  list?: boolean;
}

export const WIDGET_KINDS: WidgetKind[] = [
  { id: "calendar-month", name: "Lịch tháng", view: MonthWidget, size: [296, 304] },
  { id: "calendar-day", name: "Lịch ngày", view: DayLeaf, size: [288, 488] },
  { id: "events-list", name: "Sự kiện sắp tới", view: EventsList, size: [296, 224], list: true },
  { id: "notes-list", name: "Danh sách ghi chú", view: NotesList, size: [296, 188], list: true },
  { id: "popup-bar", name: "Thanh lối tắt", view: PopupBar, size: [242, 36] },
  { id: "system-monitor", name: "Hệ thống", view: SystemMonitor, size: [296, 152] },
  { id: "clock-analog", name: "Đồng hồ kim", view: AnalogClock, size: [224, 224] },
  { id: "clock-digital", name: "Đồng hồ số", view: DigitalClock, size: [224, 108] },
  { id: "clock-flip", name: "Đồng hồ lật", view: FlipClock, size: [248, 124] },
  { id: "datetime", name: "Ngày và giờ", view: DateTime, size: [248, 92] },
  { id: "weather", name: "Thời tiết", view: Weather, size: [288, 134] },
  { id: "stock", name: "Chứng khoán", view: Stocks, size: [252, 200], list: true },
  { id: "countdown", name: "Đếm ngược", view: CountdownWidget, size: [288, 132] },
  { id: "pomodoro", name: "Pomodoro", view: Pomodoro, size: [288, 168] },
  { id: "quotation", name: "Danh ngôn", view: Quotation, size: [340, 128] },
];

export const widgetKind = (id: string) => WIDGET_KINDS.find((kind) => kind.id === id);
