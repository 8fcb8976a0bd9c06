import { expect, test } from "vitest";
import { POMODORO_OPTIONS as options } from "../options";
import { FRESH_TIMER, leftMs, nextPhase, parseTimer, startOrPause } from "./timer";

const MINUTE = 60_000;

test("time spent paused does not count", () => {
  const paused = startOrPause(startOrPause(FRESH_TIMER, 0, options), 10 * MINUTE, options);
  const resumed = startOrPause(paused, 90 * MINUTE, options);
  expect(leftMs(resumed, 95 * MINUTE, options)).toBe(10 * MINUTE);
  expect(leftMs(resumed, 500 * MINUTE, options)).toBe(0);
});

test("the fourth stretch of focus earns the long break, and the count starts over", () => {
  let timer = FRESH_TIMER;
  const phases = Array.from({ length: 8 }, () => {
    timer = nextPhase(timer);
    return timer.phase;
  });
  expect(phases.join(" ")).toBe("break focus break focus break focus long_break focus");
  expect(timer).toEqual(FRESH_TIMER);
});

test.each([null, "", "null", '{"phase":"nap","rounds":1}'])("a stored %j starts afresh", (text) => {
  expect(parseTimer(text)).toEqual(FRESH_TIMER);
});
