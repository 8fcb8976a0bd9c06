import type { CalendarEvent, RecurrenceType } from "../../../../api/events";
import { DateField, FieldGroup, NumberField, Select, ToggleChips } from "../../../../controls";
import { WEEK } from "../../../../lib/dates";
import type { Draft } from "../../../../lib/useDraft";
import { useOtherCalendar } from "../../otherCalendar";
import { RECURRENCE_NAMES, withRecurrence } from "../model";

type Form = Draft<CalendarEvent>;

const KINDS = Object.entries(RECURRENCE_NAMES).map(([value, label]) => ({ value: value as RecurrenceType, label }));
const WEEKDAYS = WEEK.map(({ number, short }) => ({ value: number, label: short }));
const upTo = (last: number) =>
  Array.from({ length: last }, (_, index) => ({ value: index + 1, label: `${index + 1}` }));

export function RecurrenceSelect({ draft, update, leapRuleChosen }: Form & { leapRuleChosen: boolean }) {
  return (
    <Select
      label="Lặp lại"
      options={KINDS}
      value={draft.recurrence_type}
      onChange={(kind) => update(withRecurrence(draft, kind, leapRuleChosen))}
    />
  );
}

function Numbers(props: {
  label: string;
  whenEmpty: string;
  options: typeof WEEKDAYS;
  value: number[];
  onChange: (value: number[]) => void;
}) {
  const { label, whenEmpty, options, value, onChange } = props;
  return (
    <FieldGroup label={value.length > 0 ? label : `${label} (không chọn: ${whenEmpty})`}>
      <ToggleChips {...{ label, options, value }} onChange={(chosen) => onChange([...chosen].sort((a, b) => a - b))} />
    </FieldGroup>
  );
}

export function RecurrenceFields({ draft, bind }: Form) {
  const kind = draft.recurrence_type;
  const lunar = draft.calendar_type === "lunar";
  const custom = kind === "custom_matrix";
  const endHint = useOtherCalendar(draft.end_date, lunar, lunar && draft.leap_rule === "on_leap");
  return (
    <div class="event-group stack" role="group" aria-label="Cách lặp lại">
      {kind === "date_minus" && (
        <NumberField
          label="Số ngày cuối tháng"
          min={1}
          max={31}
          {...bind("date_minus")}
          value={Math.max(draft.date_minus, 1)}
        />
      )}
      {(custom || kind === "date_minus") && (
        <Numbers label="Trong các tháng" whenEmpty="mọi tháng" options={upTo(12)} {...bind("months")} />
      )}
      {(custom || kind === "weekly") && (
        <Numbers
          label="Vào các thứ"
          whenEmpty={custom ? "mọi thứ" : "theo ngày bắt đầu"}
          options={WEEKDAYS}
          {...bind("weekdays")}
        />
      )}
      {custom && (
        <Numbers label="Vào các ngày" whenEmpty="mọi ngày" options={upTo(lunar ? 30 : 31)} {...bind("month_days")} />
      )}
      <div class="columns">
        <DateField
          label="Ngày kết thúc"
          optional
          lunar={lunar}
          hint={endHint || "Để trống nếu lặp mãi"}
          {...bind("end_date")}
        />
        <NumberField
          label="Số lần tối đa"
          min={0}
          max={99_999}
          hint="0 là không giới hạn"
          {...bind("recurring_limit")}
        />
      </div>
    </div>
  );
}
