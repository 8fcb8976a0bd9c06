import { expect, test } from "vitest";
import type { RecurrenceType } from "../src/api/events";
import { addDays, isoOf } from "../src/lib/dates";
import { startApp } from "../tests/support/app";
import { anEvent } from "../tests/support/records";

const SWITCHES = 11;
const READING_MS = 2000;

// 60 % once, 5 % daily, 15 % weekly, 10 % monthly, 10 % yearly.
const KINDS = Object.entries({ once: 12, daily: 1, weekly: 3, monthly: 2, yearly: 2 }).flatMap(([kind, share]) =>
  Array<RecurrenceType>(share).fill(kind as RecurrenceType),
);

/** Events that start all over the past ten years. */
const calendarOf = (size: number) =>
  Array.from({ length: size }, (_, index) =>
    anEvent({
      title: `Sự kiện số ${index}`,
      start_date: addDays(isoOf(new Date()), -((index * 7919) % 3653)),
      recurrence_type: KINDS[index % KINDS.length],
    }),
  );

/** Runs in the page: the milliseconds from the click until the frame with the new month's events is painted. */
async function turnMonth() {
  const grid = document.querySelector("[role=grid]");
  const frame = () => new Promise(requestAnimationFrame);
  const before = grid?.getAttribute("aria-label");
  const start = performance.now();
  document.querySelector<HTMLElement>("[aria-label='Tháng sau']")?.click();
  do await frame();
  while (grid?.getAttribute("aria-label") === before || grid?.getAttribute("aria-busy") === "true");
  // A task queued from a frame callback runs once that frame is done.
  await new Promise((resolve) => setTimeout(resolve));
  return performance.now() - start;
}

test.each([
  [1000, 100],
  [10_000, 1000],
])(
  "with %i events a month switch paints within %i ms",
  async (size, limit) => {
    const app = await startApp();
    await Promise.all(calendarOf(size).map((event) => app.call("save_event", { event })));
    const page = await app.open("hub", { width: 1220, height: 790 });
    await page.locator("[role=grid][aria-busy=false]").waitFor();

    async function measure(how: string, pauseMs: number) {
      const times = [];
      for (let turn = 0; turn < SWITCHES; turn++) {
        await page.waitForTimeout(pauseMs);
        times.push(Math.round(await page.evaluate(turnMonth)));
      }
      times.sort((a, b) => a - b);
      const median = times[SWITCHES >> 1];
      console.log(`${size} events, ${how}: median ${median} ms, fastest ${times[0]} ms, slowest ${times.at(-1)} ms`);
      return median;
    }

    // Without a pause each turn waits for the core. That is reported; the limit is for a reader, whose next month is ready.
    await measure("turning without a pause", 0);
    const median = await measure("reading each month", READING_MS);
    expect(median).toBeLessThan(limit);
  },
  600_000,
);
