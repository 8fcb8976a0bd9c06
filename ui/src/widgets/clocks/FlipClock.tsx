import "./clocks.css";
import { useRef } from "preact/hooks";
import { today } from "../../lib/clock";
import { formatLongDate, pad2, timeOf } from "../../lib/dates";
import { cx } from "../../lib/text";
import type { WidgetProps } from "../types";
import { useClock } from "./useClock";

/** The old upper half falls forward and uncovers the new number. */
function FlipCard({ value }: { value: number }) {
  const history = useRef({ value, before: value });
  if (history.current.value !== value) history.current = { value, before: history.current.value };
  const { before } = history.current;
  return (
    <div class="flip-card mono" aria-hidden="true">
      {pad2(value)}
      {before !== value && (
        <span key={value} class="flip-flap">
          {pad2(before)}
        </span>
      )}
    </div>
  );
}

export function FlipClock({ settings }: WidgetProps) {
  const { now, seconds } = useClock(settings);
  return (
    <div class="clock">
      <div class={cx("flip", seconds !== undefined && "flip-three")} role="img" aria-label={timeOf(now)}>
        <FlipCard value={now.getHours()} />
        <FlipCard value={now.getMinutes()} />
        {seconds !== undefined && <FlipCard value={seconds} />}
      </div>
      <p class="clock-date">{formatLongDate(today())}</p>
    </div>
  );
}
