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
import { WIDGETS, type WidgetId } from "./names";
import { Pomodoro } from "./pomodoro/Pomodoro";
import { Quotation } from "./quotation/Quotation";
import { Stocks } from "./stock/Stocks";
import type { WidgetProps } from "./types";
import { Weather } from "./weather/Weather";

interface Design {
  view: ComponentType<WidgetProps>;
  /** The size that it is drawn for. */
  size: [width: number, height: number];
  /** A list answers a larger window with more rows; everything else grows with it. */
  list?: boolean;
}

const DESIGNS: Record<WidgetId, Design> = {
  "calendar-month": { view: MonthWidget, size: [296, 304] },
  "calendar-day": { view: DayLeaf, size: [288, 488] },
  "events-list": { view: EventsList, size: [296, 224], list: true },
  "notes-list": { view: NotesList, size: [296, 188], list: true },
  "popup-bar": { view: PopupBar, size: [242, 36] },
  "system-monitor": { view: SystemMonitor, size: [296, 152] },
  "clock-analog": { view: AnalogClock, size: [224, 224] },
  "clock-digital": { view: DigitalClock, size: [224, 108] },
  "clock-flip": { view: FlipClock, size: [248, 124] },
  datetime: { view: DateTime, size: [248, 92] },
  weather: { view: Weather, size: [288, 134] },
  stock: { view: Stocks, size: [252, 200], list: true },
  countdown: { view: CountdownWidget, size: [288, 132] },
  pomodoro: { view: Pomodoro, size: [288, 168] },
  quotation: { view: Quotation, size: [340, 128] },
};

export const WIDGET_KINDS = (Object.keys(WIDGETS) as WidgetId[]).map((id) => ({ id, ...WIDGETS[id], ...DESIGNS[id] }));

export type WidgetKind = (typeof WIDGET_KINDS)[number];

export const widgetKind = (id: string) => WIDGET_KINDS.find((kind) => kind.id === id);
