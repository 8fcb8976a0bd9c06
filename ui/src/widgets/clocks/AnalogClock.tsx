import "./clocks.css";
import { timeOf } from "../../lib/dates";
import { lunarDayMonth } from "../../lib/days";
import { useToday } from "../../lib/useToday";
import type { WidgetProps } from "../types";
import { useClock } from "./useClock";

function pointAt(turn: number, radius: number) {
  const angle = turn * 2 * Math.PI;
  return { x: (Math.sin(angle) * radius).toFixed(2), y: (-Math.cos(angle) * radius).toFixed(2) };
}

function spoke(turn: number, from: number, to: number) {
  const [start, end] = [pointAt(turn, from), pointAt(turn, to)];
  return `M${start.x} ${start.y}L${end.x} ${end.y}`;
}

const marks = (count: number, from: number) =>
  Array.from({ length: count }, (_, index) => spoke(index / count, from, 88)).join("");

const DIAL = (
  <>
    <circle class="dial" r="94" />
    <path class="dial-minutes" d={marks(60, 85)} />
    <path class="dial-hours" d={marks(12, 82)} />
    {Array.from({ length: 12 }, (_, index) => (
      <text key={index} class="dial-number" {...pointAt((index + 1) / 12, 68)} dy="0.36em">
        {index + 1}
      </text>
    ))}
  </>
);

export function AnalogClock({ settings }: WidgetProps) {
  const { now, seconds } = useClock(settings);
  const day = useToday();
  const minutes = now.getMinutes() + (seconds ?? 0) / 60;
  return (
    <svg class="analog" viewBox="-104 -104 208 208" role="img" aria-label={timeOf(now)}>
      {DIAL}
      <text class="dial-date" y="36">
        {day && `${lunarDayMonth(day.info)} ÂL`}
      </text>
      <path class="hand hand-hour" d={spoke((now.getHours() + minutes / 60) / 12, 0, 46)} />
      <path class="hand" d={spoke(minutes / 60, 0, 74)} />
      {seconds !== undefined && <path class="hand hand-second" d={spoke(seconds / 60, -14, 82)} />}
      <circle class="dial-pin" r="4" />
    </svg>
  );
}
