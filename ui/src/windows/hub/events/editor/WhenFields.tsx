import type { CalendarEvent, CalendarType } from "../../../../api/events";
import { attempt, DateField, NumberField, Segmented, Select, Switch, TimeField } from "../../../../controls";
import type { Draft } from "../../../../lib/useDraft";
import { CALENDARS, toOtherCalendar, useOtherCalendar } from "../../otherCalendar";
import { EVERY_MONTH, usualLeapRule, withStart } from "../model";

const LEAP_RULES = [
  { value: "non_leap", label: "Chỉ tháng thường" },
  { value: "on_leap", label: "Chỉ tháng nhuận" },
  { value: EVERY_MONTH, label: "Cả tháng thường và tháng nhuận" },
];

const MINUTES_IN_A_YEAR = 525_600;

export function WhenFields({ draft, update, bind, onLeapRule }: Draft<CalendarEvent> & { onLeapRule: () => void }) {
  const lunar = draft.calendar_type === "lunar";
  const leap = lunar && draft.leap_rule === "on_leap";
  const once = draft.recurrence_type === "once";

  /** The event stays on its day; only the way of writing it changes. */
  async function changeCalendar(calendar_type: CalendarType) {
    const start = await toOtherCalendar(draft.start_date, lunar, leap);
    // A lunar event that does not repeat has one day only.
    const end = draft.end_date && !once ? await toOtherCalendar(draft.end_date, lunar, leap) : undefined;
    const leap_rule = lunar ? "non_leap" : once && start.leap ? "on_leap" : usualLeapRule(draft.recurrence_type);
    update({ calendar_type, leap_rule, start_date: start.date, end_date: end?.date ?? "" });
  }

  return (
    <>
      <div class="event-calendar row">
        <Segmented
          label="Loại lịch"
          options={CALENDARS}
          value={draft.calendar_type}
          onChange={(type) => attempt(changeCalendar(type))}
        />
        <Switch label="Cả ngày" {...bind("is_all_day")} />
      </div>
      <div class="columns">
        <DateField
          label={once ? "Ngày" : "Ngày bắt đầu"}
          lunar={lunar}
          hint={useOtherCalendar(draft.start_date, lunar, leap)}
          value={draft.start_date}
          onChange={(date) => update(withStart(draft, date))}
        />
        <div class="columns">
          <TimeField label={draft.is_all_day ? "Mốc giờ để nhắc" : "Giờ"} {...bind("event_time")} />
          {!draft.is_all_day && (
            <NumberField label="Kéo dài (phút)" min={0} max={MINUTES_IN_A_YEAR} {...bind("duration_minutes")} />
          )}
        </div>
      </div>
      {lunar && (
        <Select
          label="Tháng nhuận"
          options={LEAP_RULES}
          hint={leap && !once && "Sự kiện sẽ chỉ lặp lại trong tháng nhuận, tức là nhiều năm mới có một lần."}
          value={draft.leap_rule === "non_leap" || leap ? draft.leap_rule : EVERY_MONTH}
          onChange={(leap_rule) => {
            update({ leap_rule });
            onLeapRule();
          }}
        />
      )}
    </>
  );
}
