import type { EventAttachment } from "./attachments";
import { call } from "./host";

export type CalendarType = "solar" | "lunar";
export type RecurrenceType =
  "once" | "daily" | "weekly" | "monthly" | "yearly" | "date_minus" | "workdays_fri" | "workdays_sat" | "custom_matrix";

export interface CalendarEvent {
  id: string;
  title: string;
  description: string;
  calendar_type: CalendarType;
  recurrence_type: RecurrenceType;
  /** "on_leap" or "non_leap"; any other text means every month. */
  leap_rule: string;
  /** A lunar date when `calendar_type` is "lunar", and so is `end_date`. */
  start_date: string;
  end_date: string;
  event_time: string;
  duration_minutes: number;
  is_all_day: boolean;
  months: number[];
  /** 1 is Sunday, 7 is Saturday. */
  weekdays: number[];
  month_days: number[];
  date_minus: number;
  recurring_limit: number;
  rrule: string;
  alert_enabled: boolean;
  alert_mode: "before" | "after";
  alert_value: number;
  alert_unit: "minute" | "hour" | "day";
  repeat_notify_count: number;
  repeat_notify_interval: number;
  icon_key: string;
  color: string;
  location: string;
  meeting_url: string;
  timezone: string;
  email_list: string;
  mobile_list: string;
  is_locked: boolean;
  google_event_id: string;
  google_calendar_id: string;
  attachments: EventAttachment[];
  created_at: string;
  updated_at: string;
}

export interface EventOccurrence
  extends Pick<
    CalendarEvent,
    | "title"
    | "description"
    | "event_time"
    | "duration_minutes"
    | "is_all_day"
    | "calendar_type"
    | "recurrence_type"
    | "icon_key"
    | "color"
    | "location"
    | "meeting_url"
    | "is_locked"
    | "alert_enabled"
    | "attachments"
  > {
  event_id: string;
  occurrence_date: string;
  lunar_label: string;
  is_done: boolean;
}

declare module "./host" {
  interface Events {
    "events-changed": null;
  }
}

export const listEvents = () => call<CalendarEvent[]>("list_events");
export const saveEvent = (event: CalendarEvent) => call<CalendarEvent>("save_event", { event });
export const deleteEvent = (id: string) => call("delete_event", { id });
export const listOccurrences = (fromDate: string, toDate: string) =>
  call<EventOccurrence[]>("list_occurrences", { fromDate, toDate });
export const toggleOccurrenceDone = (eventId: string, occurrenceDate: string, done: boolean) =>
  call("toggle_occurrence_done", { eventId, occurrenceDate, done });
