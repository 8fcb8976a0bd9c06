import { signal } from "@preact/signals";
import { useEffect, useState } from "preact/hooks";
import { isoOf } from "./dates";

/** Calls `tick` now and at each whole period of the clock, resting while the window is hidden. Returns the stop. */
export function everyTick(periodMs: number, tick: () => void) {
  let timer: ReturnType<typeof setTimeout> | undefined;
  const run = () => {
    clearTimeout(timer);
    if (document.hidden) return;
    timer = setTimeout(run, periodMs - (Date.now() % periodMs));
    tick();
  };
  document.addEventListener("visibilitychange", run);
  run();
  return () => {
    clearTimeout(timer);
    document.removeEventListener("visibilitychange", run);
  };
}

/** The time, read afresh every period. */
export function useNow(periodMs: number) {
  const [now, setNow] = useState(() => new Date());
  useEffect(() => everyTick(periodMs, () => setNow(new Date())), [periodMs]);
  return now;
}

const day = signal("");

/**
 * Today's date; a component that reads it renders again when the day turns over.
 * It is checked every minute, because one timer set for midnight would be late after the computer has slept.
 */
export function today() {
  if (!day.peek()) {
    const read = () => {
      day.value = isoOf(new Date());
    };
    read();
    everyTick(60_000, read);
  }
  return day.value;
}
