import "../../../controls/Tick.css";
import type { GoogleCalendarEntry } from "../../../api/google";
import { attempt, Badge } from "../../../controls";
import { settings, updateSettings } from "../../../theme/settings";
import { calendarChoices, optionsOf, targetCalendar, toggleCalendar } from "./model";

export function CalendarChoice({ entries }: { entries: GoogleCalendarEntry[] }) {
  const selected = optionsOf(settings.value).selected_calendars;
  const choices = calendarChoices(entries, selected);
  const toggle = (id: string) =>
    attempt(updateSettings({ google_selected_calendars: toggleCalendar(selected, id, choices) }));

  return (
    <fieldset class="calendar-choice">
      <legend class="field-label">Lịch đồng bộ hai chiều</legend>
      {choices.map(({ id, name, color, readOnly, missing }) => {
        const isOnlyOne = selected.length === 1 && selected[0] === id;
        return (
          <label key={id} class="row" data-tip={isOnlyOne ? "Cần chọn ít nhất một lịch" : undefined}>
            <input
              type="checkbox"
              class="tick"
              checked={selected.includes(id)}
              disabled={isOnlyOne}
              onChange={() => toggle(id)}
            />
            <span class="calendar-dot" style={{ background: color }} />
            <span class="grow ellipsis">{name}</span>
            {id === targetCalendar(selected) && !readOnly && <Badge tone="accent">Nhận sự kiện mới</Badge>}
            {missing ? <Badge tone="warning">Không có ở tài khoản này</Badge> : readOnly && <Badge>Chỉ đọc</Badge>}
          </label>
        );
      })}
    </fieldset>
  );
}
