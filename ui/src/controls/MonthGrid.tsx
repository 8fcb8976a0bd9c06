import "./MonthGrid.css";
import { useLayoutEffect, useRef } from "preact/hooks";
import type { EventOccurrence } from "../api/events";
import { addDays, addMonths, clampDate, formatMonth, mondayOf, monthDates, WEEK } from "../lib/dates";
import type { Day } from "../lib/days";
import { cx } from "../lib/text";
import { useElementHeight } from "../lib/useElementHeight";
import { DayCell, linesThatFit } from "./DayCell";

interface MonthGridProps {
  /** The chosen day; its month is the one shown. */
  selected: string;
  onSelect: (date: string) => void;
  /** Enter or a double click; in a picker, a single click. */
  onOpen?: (date: string) => void;
  days?: Map<string, Day>;
  events?: Map<string, EventOccurrence[]>;
  loading?: boolean;
  /** Numbers and dots only, scaled by the font size around it. */
  compact?: boolean;
  picker?: boolean;
}

const MOVES: Record<string, (date: string, shift: boolean) => string> = {
  ArrowLeft: (date) => addDays(date, -1),
  ArrowRight: (date) => addDays(date, 1),
  ArrowUp: (date) => addDays(date, -7),
  ArrowDown: (date) => addDays(date, 7),
  PageUp: (date, shift) => addMonths(date, shift ? -12 : -1),
  PageDown: (date, shift) => addMonths(date, shift ? 12 : 1),
  Home: mondayOf,
  End: (date) => addDays(mondayOf(date), 6),
};

/** Six weeks from Monday to Sunday, filling a flex parent. Feed it with `useMonth(selected)`. */
export function MonthGrid({ selected, onSelect, onOpen, days, events, loading, compact, picker }: MonthGridProps) {
  const ref = useRef<HTMLDivElement>(null);
  const lines = linesThatFit(useElementHeight(ref));
  const dates = monthDates(selected);
  // The first click of a double click may turn the month, which puts another day under the pointer.
  const firstClicked = useRef(selected);

  // Cells are kept by position, so the focus stays in the grid when the month turns and only has to follow.
  useLayoutEffect(() => {
    const grid = ref.current;
    if (grid?.contains(document.activeElement)) grid?.querySelector<HTMLElement>("[aria-selected=true]")?.focus();
  }, [selected]);

  function onKeyDown(event: KeyboardEvent) {
    const move = MOVES[event.key];
    if (event.altKey || event.ctrlKey || !(move || event.key === "Enter" || event.key === " ")) return;
    event.preventDefault();
    if (move) onSelect(clampDate(move(selected, event.shiftKey)));
    else onOpen?.(selected);
  }

  function onClick(event: MouseEvent) {
    const date = (event.target as Element).closest<HTMLElement>("[data-date]")?.dataset.date;
    if (!date || date !== clampDate(date)) return;
    if (picker) return onOpen?.(date);
    if (event.detail === 2) return onOpen?.(firstClicked.current);
    firstClicked.current = date;
    onSelect(date);
  }

  return (
    <div
      ref={ref}
      role="grid"
      class={cx("month", compact ? "month-compact" : "month-full")}
      aria-label={formatMonth(selected)}
      aria-busy={loading}
      {...{ onKeyDown, onClick }}
    >
      <div role="row" class="month-head">
        {WEEK.map(({ short, name }) => (
          <div key={short} role="columnheader" aria-label={name}>
            {short}
          </div>
        ))}
      </div>
      {[0, 7, 14, 21, 28, 35].map((start) => (
        <div key={start} role="row">
          {dates.slice(start, start + 7).map((date) => (
            <DayCell
              date={date}
              day={days?.get(date)}
              events={events?.get(date)}
              selected={date === selected}
              autofocus={picker && date === selected}
              outside={date.slice(0, 7) !== selected.slice(0, 7)}
              lines={compact ? 0 : lines}
            />
          ))}
        </div>
      ))}
    </div>
  );
}
