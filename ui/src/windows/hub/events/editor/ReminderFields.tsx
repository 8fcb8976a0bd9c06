import type { CalendarEvent } from "../../../../api/events";
import { NumberField, Select } from "../../../../controls";
import type { Draft } from "../../../../lib/useDraft";
import { describeReminder, MAX_LEAD, type Reminder, UNIT_NAMES } from "../model";

type Form = Draft<CalendarEvent>;
type Unit = Reminder["alert_unit"];

const before = (alert_unit: Unit, ...values: number[]) =>
  values.map((alert_value): Reminder => ({ alert_enabled: true, alert_mode: "before", alert_value, alert_unit }));

const PRESETS = [...before("minute", 0, 5, 15, 30), ...before("hour", 1), ...before("day", 1, 2, 3, 7)];
const [NONE, CUSTOM] = ["Không nhắc", "Tùy chỉnh, nhắc nhiều lần…"];
const OPTIONS = [NONE, ...PRESETS.map(describeReminder), CUSTOM].map((label) => ({ value: label, label }));

const MODES = [
  { value: "before", label: "Trước" },
  { value: "after", label: "Sau" },
] as const;
const UNITS = Object.entries(UNIT_NAMES).map(([value, label]) => ({ value: value as Unit, label }));

const presetNamed = (name: string) => PRESETS.find((preset) => describeReminder(preset) === name);

export const isPresetReminder = (event: CalendarEvent) =>
  !event.alert_enabled || (event.repeat_notify_count <= 1 && !!presetNamed(describeReminder(event)));

export function ReminderSelect({
  draft,
  update,
  custom,
  onCustom,
}: Form & { custom: boolean; onCustom: (custom: boolean) => void }) {
  function choose(name: string) {
    const preset = presetNamed(name);
    onCustom(name === CUSTOM);
    update(preset ? { ...preset, repeat_notify_count: 1 } : { alert_enabled: name === CUSTOM });
  }
  return (
    <Select label="Nhắc nhở" options={OPTIONS} value={custom ? CUSTOM : describeReminder(draft)} onChange={choose} />
  );
}

export function ReminderFields({ draft, update, bind }: Form) {
  const changeUnit = (alert_unit: Unit) =>
    update({ alert_unit, alert_value: Math.min(draft.alert_value, MAX_LEAD[alert_unit]) });
  return (
    <div class="event-group columns" role="group" aria-label="Cách nhắc">
      <Select label="Nhắc" options={MODES} {...bind("alert_mode")} />
      <NumberField
        label="Khoảng"
        min={0}
        max={MAX_LEAD[draft.alert_unit] ?? MAX_LEAD.minute}
        {...bind("alert_value")}
      />
      <Select label="Đơn vị" options={UNITS} value={draft.alert_unit} onChange={changeUnit} />
      <NumberField label="Số lần nhắc" min={1} max={99} {...bind("repeat_notify_count")} />
      <NumberField
        label="Cách (phút)"
        min={1}
        max={1440}
        disabled={draft.repeat_notify_count <= 1}
        {...bind("repeat_notify_interval")}
      />
    </div>
  );
}
