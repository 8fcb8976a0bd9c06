import "./clocks.css";
import { today } from "../../lib/clock";
import { formatLongDate, pad2, timeOf, weekdayName } from "../../lib/dates";
import { lunarDayName } from "../../lib/days";
import { useToday } from "../../lib/useToday";
import type { WidgetProps } from "../types";
import { useClock } from "./useClock";

function Time({ now, seconds }: ReturnType<typeof useClock>) {
  return (
    <time class="clock-time mono">
      {timeOf(now)}
      {seconds !== undefined && <small>{pad2(seconds)}</small>}
    </time>
  );
}

export function DigitalClock({ settings }: WidgetProps) {
  return (
    <div class="clock">
      <Time {...useClock(settings)} />
      <p class="clock-date">{formatLongDate(today())}</p>
    </div>
  );
}

export function DateTime({ settings }: WidgetProps) {
  const clock = useClock(settings);
  const day = useToday();
  return (
    <div class="datetime">
      <p class="datetime-leaf">
        <span>Tháng {clock.now.getMonth() + 1}</span> <b>{clock.now.getDate()}</b>
      </p>
      <div class="datetime-text">
        <Time {...clock} />
        <b>{weekdayName(today())}</b>
        <p class="clock-date ellipsis">{day && lunarDayName(day.info)}</p>
      </div>
    </div>
  );
}
