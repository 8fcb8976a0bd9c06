import type { EventOccurrence } from "../api/events";
import { today } from "../lib/clock";
import { channels } from "../lib/color";
import { clampDate, formatLongDate, splitIso, weekdayOf } from "../lib/dates";
import { type Day, isVietnamese, lunarDayMonth, lunarDayName } from "../lib/days";
import { cx, details } from "../lib/text";

interface DayCellProps {
  date: string;
  day?: Day;
  events?: EventOccurrence[];
  selected: boolean;
  outside: boolean;
  autofocus?: boolean;
  /** The room for names under the numbers; with none, events are dots. */
  lines: number;
}

// As in MonthGrid.css: the weekday row, a cell's numbers with its padding, and one line.
const [HEAD, NUMBERS, LINE] = [30, 32, 18];

export const linesThatFit = (gridHeight: number) => Math.max(1, Math.floor(((gridHeight - HEAD) / 6 - NUMBERS) / LINE));

/** In a narrow cell "Ngày Quốc tế Phụ nữ" would be cut before it has said anything. */
const shortName = (name: string) => name.replace(/^Ngày (.)/, (_, first: string) => first.toUpperCase());

function Names({ day, events, lines }: Pick<DayCellProps, "day" | "lines"> & { events: EventOccurrence[] }) {
  const holidays = day?.holidays ?? [];
  // The international list repeats some Vietnamese days in English.
  const named = holidays.some(isVietnamese) ? holidays.filter(isVietnamese) : holidays;
  const marks = named.map((holiday) => ({
    text: shortName(holiday.name),
    kind: day?.dayOff ? "day-off-name" : "day-holiday",
    color: "",
  }));
  const own = events
    .slice(0, lines)
    .map((event) => ({ text: event.title, kind: cx("day-event", event.is_done && "done"), color: event.color }));
  const term = day?.term ? [{ text: day.term, kind: "day-term", color: "" }] : [];
  // The user's own events come before the days that everybody has, unless it is a day off.
  const shown = (day?.dayOff ? [...marks, ...own, ...term] : [...own, ...marks, ...term]).slice(0, lines);
  const more = marks.length + events.length + term.length - shown.length;
  // Lines that nothing else needs go to a holiday's long name.
  const spare = lines > shown.length;
  return shown.map((line, index) => (
    <div class="day-line" aria-hidden="true">
      <span
        class={cx(line.kind, spare && line === marks[0] ? "day-wrapped" : "ellipsis")}
        style={line.color && { "--tint": channels(line.color) }}
      >
        {line.text}
      </span>
      {more > 0 && index === shown.length - 1 && <b>+{more}</b>}
    </div>
  ));
}

export function DayCell({ date, day, events = [], selected, outside, autofocus, lines }: DayCellProps) {
  if (date !== clampDate(date)) return <div role="gridcell" class="day day-outside" aria-disabled="true" />;
  const info = day?.info;
  const description = details(
    formatLongDate(date),
    info && `${lunarDayName(info)} âm lịch`,
    info?.hoang_dao_day && "Ngày hoàng đạo",
    day?.term,
    ...(day?.holidays.map((holiday) => holiday.name) ?? []),
    events.length > 0 && `${events.length} sự kiện`,
  );
  return (
    <div
      role="gridcell"
      class={cx("day", outside && "day-outside", (weekdayOf(date) === 0 || day?.dayOff) && "day-off")}
      data-date={date}
      tabIndex={selected ? 0 : -1}
      autofocus={autofocus}
      aria-selected={selected}
      aria-current={date === today() ? "date" : undefined}
    >
      <span class="visually-hidden">{description}</span>
      <div class="day-numbers" aria-hidden="true">
        <span class="day-solar">{splitIso(date).day}</span>
        {info?.hoang_dao_day && <i class="good-day-mark" />}
        <span class={cx("day-lunar", (info?.lunar_day === 1 || info?.lunar_day === 15) && "day-moon")}>
          {info && (info.lunar_day === 1 || date.endsWith("-01") ? lunarDayMonth(info) : info.lunar_day)}
        </span>
      </div>
      {lines > 0 ? (
        <Names {...{ day, events, lines }} />
      ) : (
        <div class="day-dots">
          {!!day?.holidays.length && <i class="day-dot-holiday" />}
          {events.slice(0, 3).map((event) => (
            <i style={{ "--tint": channels(event.color) }} />
          ))}
        </div>
      )}
    </div>
  );
}
