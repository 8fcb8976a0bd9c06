import type { EventOccurrence } from "../../../api/events";
import { type Day, isVietnamese } from "../../../lib/days";

export interface UpcomingItem {
  date: string;
  title: string;
  color: string;
  /** Absent for a holiday. */
  event?: EventOccurrence;
}

/** The next open occurrence of each event and the holidays, by date. A daily event thus takes one place, not all. */
export function upcomingItems(occurrences: EventOccurrence[], days: Day[]): UpcomingItem[] {
  const next = new Map<string, UpcomingItem>();
  for (const event of occurrences) {
    if (event.is_done || next.has(event.event_id)) continue;
    next.set(event.event_id, { date: event.occurrence_date, title: event.title, color: event.color, event });
  }
  const holidays = days.flatMap(({ date, holidays }) =>
    holidays.filter(isVietnamese).map(({ name, color }) => ({ date, title: name, color })),
  );
  return [...next.values(), ...holidays].sort((a, b) => Number(a.date > b.date) - Number(a.date < b.date));
}
