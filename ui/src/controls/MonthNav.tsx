import "./MonthNav.css";
import { ChevronDown, ChevronLeft, ChevronRight } from "lucide-preact";
import { useState } from "preact/hooks";
import { addMonths, clampDate, formatMonth, MAX_YEAR, MIN_YEAR, splitIso } from "../lib/dates";
import { moveFocus } from "../lib/keys";
import { cx } from "../lib/text";
import { IconButton } from "./Button";
import { Popover } from "./Layer";
import { NumberField } from "./ParsedField";

interface MonthNavProps {
  /** Any day of the month; the day of the month is kept. */
  date: string;
  onChange: (date: string) => void;
  class?: string;
}

function MonthChooser({ date, onChange }: MonthNavProps) {
  const shown = splitIso(date);
  const [year, setYear] = useState(shown.year);
  const choose = (month: number) => onChange(addMonths(date, (year - shown.year) * 12 + month - shown.month));

  function chooseOnEnter(event: KeyboardEvent) {
    if (event.key !== "Enter" || !(event.target instanceof HTMLInputElement)) return;
    event.preventDefault();
    if (event.target.validity.valid) choose(shown.month);
  }

  return (
    <div class="month-chooser">
      <div class="row" onKeyDown={chooseOnEnter}>
        <NumberField label="Năm" hideLabel min={MIN_YEAR} max={MAX_YEAR} value={year} onChange={setYear} />
        <IconButton
          icon={ChevronLeft}
          label="Năm trước"
          disabled={year <= MIN_YEAR}
          onClick={() => setYear(year - 1)}
        />
        <IconButton icon={ChevronRight} label="Năm sau" disabled={year >= MAX_YEAR} onClick={() => setYear(year + 1)} />
      </div>
      <div class="month-chooser-months" onKeyDown={(event) => moveFocus(event, "button")}>
        {Array.from({ length: 12 }, (_, index) => index + 1).map((month) => (
          <button
            key={month}
            type="button"
            aria-current={year === shown.year && month === shown.month}
            onClick={() => choose(month)}
          >
            Tháng {month}
          </button>
        ))}
      </div>
    </div>
  );
}

/** The month's name, which opens a chooser for any month and year, and the two arrows. */
export function MonthNav({ date, onChange, ...props }: MonthNavProps) {
  const [anchor, setAnchor] = useState<Element | null>(null);
  const [previous, next] = [addMonths(date, -1), addMonths(date, 1)];
  return (
    <div class={cx("month-nav", props.class)}>
      <button
        type="button"
        class="month-name"
        aria-haspopup="dialog"
        aria-live="polite"
        onClick={(e) => setAnchor(e.currentTarget)}
      >
        {formatMonth(date)}
        <ChevronDown size={15} />
      </button>
      <IconButton
        icon={ChevronLeft}
        label="Tháng trước"
        disabled={previous !== clampDate(previous)}
        onClick={() => onChange(previous)}
      />
      <IconButton
        icon={ChevronRight}
        label="Tháng sau"
        disabled={next !== clampDate(next)}
        onClick={() => onChange(next)}
      />
      {anchor && (
        <Popover label="Chọn tháng" anchor={anchor} onClose={() => setAnchor(null)}>
          <MonthChooser
            date={date}
            onChange={(chosen) => {
              setAnchor(null);
              onChange(chosen);
            }}
          />
        </Popover>
      )}
    </div>
  );
}
