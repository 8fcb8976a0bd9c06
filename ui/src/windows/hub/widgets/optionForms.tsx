import type { ComponentType } from "preact";
import { NumberField, Select, Switch } from "../../../controls";
import { useCountdowns } from "../../../widgets/countdown/CountdownWidget";
import type { WidgetId } from "../../../widgets/names";
import {
  CLOCK_OPTIONS,
  COUNTDOWN_OPTIONS,
  EVENTS_OPTIONS,
  POMODORO_OPTIONS,
  QUOTATION_OPTIONS,
} from "../../../widgets/options";
import { bindOptions, type OptionFormProps } from "./bindOptions";
import { StockOptions } from "./StockOptions";
import { WeatherOptions } from "./WeatherOptions";

const choices = (labels: Record<number, string>) =>
  Object.entries(labels).map(([value, label]) => ({ value: Number(value), label }));

function ClockOptions(props: OptionFormProps) {
  return <Switch label="Hiện giây" {...bindOptions(props, CLOCK_OPTIONS)("show_seconds")} />;
}

function EventsOptions(props: OptionFormProps) {
  const bind = bindOptions(props, EVENTS_OPTIONS);
  const spans = choices({ 1: "Hôm nay", 7: "7 ngày tới", 14: "14 ngày tới", 30: "30 ngày tới", 90: "90 ngày tới" });
  return (
    <>
      <Select label="Khoảng thời gian" options={spans} {...bind("days_ahead")} />
      <Switch label="Ẩn sự kiện đã xong" {...bind("hide_done")} />
    </>
  );
}

function CountdownOptions(props: OptionFormProps) {
  const { value, onChange } = bindOptions(props, COUNTDOWN_OPTIONS)("countdown_id");
  const options = (useCountdowns().data ?? []).map(({ id, title }) => ({ value: id, label: title }));
  const shown = options.find((option) => option.value === value) ?? options[0];
  return shown && <Select label="Đếm ngược đến" options={options} value={shown.value} onChange={onChange} />;
}

function PomodoroOptions(props: OptionFormProps) {
  const bind = bindOptions(props, POMODORO_OPTIONS);
  return (
    <>
      <div class="columns">
        <NumberField label="Tập trung (phút)" min={1} max={180} {...bind("focus_minutes")} />
        <NumberField label="Nghỉ ngắn" min={1} max={180} {...bind("break_minutes")} />
        <NumberField label="Nghỉ dài" min={1} max={180} {...bind("long_break_minutes")} />
      </div>
      <Switch label="Chuông khi hết giờ" {...bind("chime")} />
    </>
  );
}

function QuotationOptions(props: OptionFormProps) {
  const periods = choices({ 5: "5 phút", 15: "15 phút", 60: "1 giờ", 360: "6 giờ", 1440: "1 ngày" });
  return (
    <Select label="Đổi câu sau mỗi" options={periods} {...bindOptions(props, QUOTATION_OPTIONS)("change_minutes")} />
  );
}

export const OPTION_FORMS: Partial<Record<WidgetId, ComponentType<OptionFormProps>>> = {
  "events-list": EventsOptions,
  "clock-analog": ClockOptions,
  "clock-digital": ClockOptions,
  "clock-flip": ClockOptions,
  datetime: ClockOptions,
  weather: WeatherOptions,
  stock: StockOptions,
  countdown: CountdownOptions,
  pomodoro: PomodoroOptions,
  quotation: QuotationOptions,
};
