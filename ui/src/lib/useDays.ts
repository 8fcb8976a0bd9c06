import { useEffect, useRef } from "preact/hooks";
import { listOccurrences } from "../api/events";
import { listHolidays } from "../api/holidays";
import { useQuery } from "../api/hooks";
import type { EventName } from "../api/host";
import { getMonthLunarGrid, type LunarDayInfo } from "../api/lunar";
import { addDays, addMonths, firstOfMonth, monthDates, splitIso } from "./dates";
import { type Day, describeDay, groupByDate } from "./days";
import { useKeptQuery } from "./useKeptQuery";

const MONTHS_KEPT = 16;
// The almanac never changes, so paging through the calendar asks for one new month at a time.
const almanacs = new Map<string, LunarDayInfo[]>();

async function almanacOf(first: string) {
  const { year, month } = splitIso(first);
  const days = almanacs.get(first) ?? (await getMonthLunarGrid(year, month));
  almanacs.delete(first);
  almanacs.set(first, days);
  for (const old of [...almanacs.keys()].slice(0, -MONTHS_KEPT)) almanacs.delete(old);
  return days;
}

/** The days from `from` to `to` by date, without those outside the calendar's years. */
export async function loadDays(from: string, to: string): Promise<Map<string, Day>> {
  const months = [];
  for (let first = firstOfMonth(addDays(from, -1)); first <= to; first = addMonths(first, 1)) months.push(first);
  const [holidays, grids] = await Promise.all([listHolidays(), Promise.all(months.map(almanacOf))]);
  const days = grids.flat().map((info, index, all) => describeDay(info, all[index - 1], holidays));
  return new Map(days.filter((day) => day.date >= from && day.date <= to).map((day) => [day.date, day]));
}

export const useDays = (from: string, to: string) =>
  useQuery(() => loadDays(from, to), [from, to], ["holidays-changed"]);

const loadOccurrences = async (from: string, to: string) => groupByDate(await listOccurrences(from, to));

export const useOccurrences = (from: string, to: string) =>
  useQuery(() => loadOccurrences(from, to), [from, to], ["events-changed"]);

/** The first and the last day of the six weeks that show the month of `date`. */
export function monthSpan(date: string) {
  const [first = date] = monthDates(date);
  return [first, addDays(first, 41)] as const;
}

/**
 * What `loadSpan` gives for the six weeks around `month`. Whoever turns a page tends to turn the next, and a crowded
 * calendar takes a while to arrive, so the following month is fetched while this one is being read; and whoever turns
 * back finds the month still there.
 */
function useMonthQuery<Data>(month: string, loadSpan: (from: string, to: string) => Promise<Data>, change: EventName) {
  const previous = useRef(month);
  // The shown month, the one before it and the one fetched ahead: a crowded month takes megabytes.
  const query = useKeptQuery(month, (first) => loadSpan(...monthSpan(first)), change, 3);

  useEffect(() => {
    if (query.loading) return;
    const step = [1, -1].find((months) => addMonths(previous.current, months) === month);
    previous.current = month;
    if (step) query.fetchAhead(addMonths(month, step));
  }, [month, query.loading]);

  return query;
}

/** What MonthGrid needs for the month of `date`. The days come first; a crowded calendar's events follow. */
export function useMonth(date: string) {
  const days = useMonthQuery(firstOfMonth(date), loadDays, "holidays-changed");
  const events = useMonthQuery(firstOfMonth(date), loadOccurrences, "events-changed");
  return {
    days: days.data,
    events: events.data,
    loading: days.loading || events.loading,
    error: days.error ?? events.error,
    reload() {
      days.reload();
      events.reload();
    },
  };
}
