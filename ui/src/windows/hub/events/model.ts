import type { CalendarEvent, RecurrenceType } from "../../../api/events";
import { WEEK } from "../../../lib/dates";
import { changedFields } from "../../../lib/useDraft";

export const blankEvent = (date: string): CalendarEvent => ({
  id: "",
  title: "",
  description: "",
  calendar_type: "solar",
  recurrence_type: "once",
  leap_rule: "non_leap",
  start_date: date,
  end_date: "",
  event_time: "09:00",
  duration_minutes: 60,
  is_all_day: false,
  months: [],
  weekdays: [],
  month_days: [],
  date_minus: 0,
  recurring_limit: 0,
  rrule: "",
  alert_enabled: true,
  alert_mode: "before",
  alert_value: 15,
  alert_unit: "minute",
  repeat_notify_count: 1,
  repeat_notify_interval: 5,
  icon_key: "event",
  color: "#38bdf8",
  location: "",
  meeting_url: "",
  timezone: "Asia/Ho_Chi_Minh",
  email_list: "",
  mobile_list: "",
  is_locked: false,
  google_event_id: "",
  google_calendar_id: "",
  attachments: [],
  created_at: "",
  updated_at: "",
});

export const RECURRENCE_NAMES: Record<RecurrenceType, string> = {
  once: "Không lặp lại",
  daily: "Hàng ngày",
  weekly: "Hàng tuần",
  monthly: "Hàng tháng",
  yearly: "Hàng năm",
  workdays_fri: "Thứ hai đến thứ sáu",
  workdays_sat: "Thứ hai đến thứ bảy",
  date_minus: "Những ngày cuối tháng",
  custom_matrix: "Tự chọn tháng, thứ, ngày",
};

export const UNIT_NAMES = { minute: "phút", hour: "giờ", day: "ngày" };

export const EVERY_MONTH = "both";

/** An anniversary is kept once, in the ordinary month; what comes round more often goes on through a leap month. */
export const usualLeapRule = (kind: RecurrenceType) =>
  kind === "once" || kind === "yearly" ? "non_leap" : EVERY_MONTH;

/**
 * The changes that go with another kind of recurrence. A leap rule that the user chose stays: one that merely went
 * with the former kind cannot tell, so the editor says so.
 */
export function withRecurrence(event: CalendarEvent, kind: RecurrenceType, ruleChosen = false): Partial<CalendarEvent> {
  const wasOnce = event.recurrence_type === "once";
  const keepRule = ruleChosen || (!wasOnce && event.leap_rule !== usualLeapRule(event.recurrence_type));
  return {
    recurrence_type: kind,
    ...(event.calendar_type === "lunar" && !keepRule && { leap_rule: usualLeapRule(kind) }),
    // The end of a series would become the last day of one long event, and the other way round.
    ...((wasOnce || kind === "once") && { end_date: "", recurring_limit: 0 }),
  };
}

/** Moves the start. An event of several days keeps its last day only while that still lies ahead. */
export function withStart(event: CalendarEvent, start_date: string): Partial<CalendarEvent> {
  const overtaken = event.recurrence_type === "once" && event.end_date < start_date;
  return { start_date, ...(overtaken && { end_date: "" }) };
}

export function describeRecurrence(event: Pick<CalendarEvent, "recurrence_type"> & { weekdays?: number[] }) {
  const name = RECURRENCE_NAMES[event.recurrence_type] ?? RECURRENCE_NAMES.once;
  const days = WEEK.filter((day) => event.weekdays?.includes(day.number)).map((day) => day.short);
  return event.recurrence_type === "weekly" && days.length > 0 ? `${name} (${days.join(", ")})` : name;
}

export type Reminder = Pick<CalendarEvent, "alert_enabled" | "alert_mode" | "alert_value" | "alert_unit">;

export function describeReminder({ alert_enabled, alert_mode, alert_value, alert_unit }: Reminder) {
  if (!alert_enabled) return "Không nhắc";
  if (alert_value <= 0) return "Nhắc đúng giờ";
  return `Nhắc ${alert_mode === "after" ? "sau" : "trước"} ${alert_value} ${UNIT_NAMES[alert_unit] ?? UNIT_NAMES.minute}`;
}

/**
 * The record to save: what the user changed, laid onto the event as it is stored now. A sync may have linked,
 * edited or deleted it while the editor was open.
 */
export function mergeEdit(original: CalendarEvent, draft: CalendarEvent, stored?: CalendarEvent): CalendarEvent {
  const changes = changedFields(original, draft);
  // Its old id is marked as deleted, so the next sync would remove it again.
  const base = stored ?? { ...original, id: "", google_event_id: "", google_calendar_id: "", created_at: "" };
  // An imported rule lends its INTERVAL to what goes to Google or into a file: right for new weekdays, not a new kind.
  const ruleChanged = "recurrence_type" in changes || "calendar_type" in changes;
  const merged = { ...base, ...changes, ...(ruleChanged && { rrule: "" }) };
  const link = changes.meeting_url?.trim();
  if (link) merged.meeting_url = /^[a-z][\w+.-]*:/i.test(link) ? link : `https://${link}`;
  return { ...merged, title: merged.title.trim() };
}

/** Adds to a comma-separated list the entries that it does not hold yet. */
export function addToList(list: string, entries: string[]) {
  const all = [...list.split(/[,;\n]/), ...entries].map((entry) => entry.trim());
  return [...new Set(all.filter(Boolean))].join(", ");
}

/** The core looks about two months ahead for reminders, so a longer lead would fire late. */
export const MAX_LEAD = { minute: 60 * 24 * 60, hour: 60 * 24, day: 60 };
