import { useNow } from "../../lib/clock";
import { CLOCK_OPTIONS, readOptions } from "../options";

/** The time, and the seconds if they are to be shown. Without them a clock repaints once a minute. */
export function useClock(settings: unknown) {
  const { show_seconds } = readOptions(settings, CLOCK_OPTIONS);
  const now = useNow(show_seconds ? 1000 : 60_000);
  return { now, seconds: show_seconds ? now.getSeconds() : undefined };
}
