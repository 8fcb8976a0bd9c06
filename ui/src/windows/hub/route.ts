import { signal } from "@preact/signals";
import { isValidDate, splitIso, toIso } from "../../lib/dates";

export interface Route {
  section: string;
  params: URLSearchParams;
}

export const route = signal<Route>({ section: "home", params: new URLSearchParams() });

/** Goes to a place such as "settings" or "events?date=2025-01-29". */
export function navigate(place: string) {
  const [section = "", ...query] = place.split("?");
  route.value = { section, params: new URLSearchParams(query.join("?")) };
}

/** What a section is given. `params` is a new object at every navigation: make it the input of an effect. */
export interface SectionProps {
  params: URLSearchParams;
}

/** The place's "date", when it names a day of the calendar. */
export function dateParam(params: URLSearchParams) {
  const date = splitIso(params.get("date") ?? "");
  return isValidDate(date) ? toIso(date.year, date.month, date.day) : undefined;
}
