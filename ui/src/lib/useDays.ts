import { useEffect, useRef } from "preact/hooks";
import { listOccurrences } from "../api/events";
import { listHolidays } from "../api/holidays";
import { useQuery } from "../api/hooks";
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

const daysOfMonth = (month: string) => loadDays(...monthSpan(month));
const occurrencesOfMonth = (month: string) => loadOccurrences(...monthSpan(month));

/**
 * What MonthGrid needs for the month of `date`. The days come first; a crowded calendar's events follow.
 * Whoever turns a page tends to turn the next, and a crowded calendar takes a while to arrive, so once this month is
 * painted the following one is fetched; and whoever turns back finds the month still there.
 */
export function useMonth(date: string) {
  const month = firstOfMonth(date);
  // The shown month, the one before it and the one fetched ahead: a crowded month takes megabytes.
  const days = useKeptQuery(month, daysOfMonth, "holidays-changed", 3);
  const events = useKeptQuery(month, occurrencesOfMonth, "events-changed", 3);
  const loading = days.loading || events.loading;

  const previous = useRef(month);
  useEffect(() => {
    if (loading) return;
    const step = [1, -1].find((months) => addMonths(previous.current, months) === month);
    previous.current = month;
    if (!step) return;
    days.fetchAhead(addMonths(month, step));
    events.fetchAhead(addMonths(month, step));
  }, [month, loading]);

  return {
    days: days.data,
    events: events.data,
    loading,
    error: days.error ?? events.error,
    reload() {
      days.reload();
      events.reload();
    },
  };
}
