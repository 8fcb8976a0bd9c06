import type { WidgetId } from "../../../widgets/names";

export const PACKS: { label: string; ids: WidgetId[] }[] = [
  {
    label: "Mặc định",
    ids: ["calendar-month", "calendar-day", "events-list", "system-monitor", "notes-list", "popup-bar"],
  },
  { label: "Tối giản", ids: ["calendar-month", "popup-bar"] },
  { label: "Làm việc", ids: ["calendar-month", "events-list", "notes-list", "pomodoro", "clock-digital", "popup-bar"] },
  { label: "Gia đình", ids: ["calendar-month", "calendar-day", "events-list", "weather", "countdown", "quotation"] },
  { label: "Tài chính", ids: ["calendar-month", "events-list", "stock", "datetime", "popup-bar"] },
  { label: "Ẩn hết", ids: [] },
];

export const packOf = (enabledIds: WidgetId[]) =>
  PACKS.find(({ ids }) => ids.length === enabledIds.length && ids.every((id) => enabledIds.includes(id)));
