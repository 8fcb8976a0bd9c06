import { loadavg } from "node:os";
import { expect, test } from "vitest";
import type { RecurrenceType } from "../src/api/events";
import { addDays, isoOf } from "../src/lib/dates";
import { startApp } from "../tests/support/app";
import { anEvent } from "../tests/support/records";

const SWITCHES = 7;
const READING_MS = 1000;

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

/**
 * Runs in the page: the milliseconds from the click until the frame with the new month's events is painted, and how
 * many of them went by before the last answer reached the page (the core's work and this harness's transport).
 */
async function turnMonth(button: string) {
  const grid = document.querySelector("[role=grid]");
  const frame = () => new Promise(requestAnimationFrame);
  const before = grid?.getAttribute("aria-label");
  const wire = window as unknown as { receiveFromCore(line: string): void };
  const receive = wire.receiveFromCore;
  const start = performance.now();
  let waiting = 0;
  wire.receiveFromCore = (line) => {
    waiting = performance.now() - start;
    receive(line);
  };
  document.querySelector<HTMLElement>(`[aria-label='${button}']`)?.click();
  do await frame();
  while (grid?.getAttribute("aria-label") === before || grid?.getAttribute("aria-busy") === "true");
  wire.receiveFromCore = receive;
  // A task queued from a frame callback runs once that frame is done.
  await new Promise((resolve) => setTimeout(resolve));
  return { total: performance.now() - start, waiting };
}

const median = (times: number[]) => Math.round(times.sort((a, b) => a - b)[times.length >> 1] ?? Number.NaN);

test.each([
  [1000, 100],
  [10_000, 1000],
])(
  "with %i events a month switch paints within %i ms",
  async (size, limit) => {
    const app = await startApp();
    await Promise.all(calendarOf(size).map((event) => app.call("save_event", { event })));
    const page = await app.open("hub", { width: 1220, height: 790 });
    // While any route is set, every request, long answers included, makes a detour through Playwright.
    await page.context().unrouteAll();
    await page.locator("[role=grid][aria-busy=false]").waitFor();

    async function measure(how: string, buttonOf: (turn: number) => string) {
      const turns = [];
      for (let turn = 0; turn < SWITCHES; turn++) {
        await page.waitForTimeout(READING_MS);
        turns.push(await page.evaluate(turnMonth, buttonOf(turn)));
      }
      const total = median(turns.map((turn) => turn.total));
      const waiting = median(turns.map((turn) => turn.waiting));
      console.log(`${size} events, ${how}: median ${total} ms, last answer at ${waiting} ms, load ${loadavg()[0]}`);
      expect.soft(total, how).toBeLessThan(limit);
    }

    // Only the month in the direction of the last turn is fetched ahead, so turning about always asks the core.
    await measure("not fetched ahead", (turn) => (turn % 2 ? "Tháng trước" : "Tháng sau"));
    await measure("fetched ahead", () => "Tháng sau");

    const asked = [];
    for (let month = 0; month < SWITCHES; month++) {
      const from = addDays(isoOf(new Date()), month * 30);
      const start = performance.now();
      await app.call("list_occurrences", { fromDate: from, toDate: addDays(from, 41) });
      asked.push(performance.now() - start);
    }
    console.log(`${size} events, six weeks from the core without a page: median ${median(asked)} ms`);
  },
  600_000,
);
