import { useEffect, useRef } from "preact/hooks";
import { everyTick } from "../lib/clock";

/**
 * Calls `refresh` whenever `minutes` have gone by on the clock, so also soon after the computer wakes.
 * It rests while the window is hidden.
 */
export function useRefresh(minutes: number, refresh: () => void) {
  const last = useRef(Date.now());
  useEffect(
    () =>
      everyTick(60_000, () => {
        if (Math.round(Math.abs(Date.now() - last.current) / 60_000) < minutes) return;
        last.current = Date.now();
        refresh();
      }),
    [minutes, refresh],
  );
}
