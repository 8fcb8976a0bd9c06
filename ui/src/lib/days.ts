import type { EventOccurrence } from "../api/events";
import type { HolidayItem } from "../api/holidays";
import type { LunarDayInfo } from "../api/lunar";
import { daysBetween, formatDayMonth, pad2, relativeDay, toIso, weekdayName } from "./dates";

/** A day as the calendars show it. */
export interface Day {
  date: string;
  info: LunarDayInfo;
  /** The solar term that begins on this day, if one does. */
  term?: string;
  /** Vietnamese days first. */
  holidays: HolidayItem[];
  dayOff: boolean;
}

export const solarDateOf = (info: LunarDayInfo) => toIso(info.solar_year, info.solar_month, info.solar_day);

export const lunarDateOf = (info: LunarDayInfo) => toIso(info.lunar_year, info.lunar_month, info.lunar_day);

/** "15/8", or "1/6N" in a leap month. */
export const lunarDayMonth = (info: LunarDayInfo) => `${info.lunar_day}/${info.lunar_month}${info.is_leap ? "N" : ""}`;

const MONTH_NAMES = ["Giêng", "Hai", "Ba", "Tư", "Năm", "Sáu", "Bảy", "Tám", "Chín", "Mười", "Mười Một", "Chạp"];

/** "tháng Giêng", "tháng Sáu nhuận". */
const lunarMonthName = (info: LunarDayInfo) =>
  `tháng ${MONTH_NAMES[info.lunar_month - 1]}${info.is_leap ? " nhuận" : ""}`;

/** "Mùng 5 tháng Năm", "Rằm tháng Bảy", "23 tháng Chạp". */
export function lunarDayName(info: LunarDayInfo) {
  const day = info.lunar_day;
  return `${day === 15 ? "Rằm" : day <= 10 ? `Mùng ${day}` : day} ${lunarMonthName(info)}`;
}

/** "15/07/2025 âm lịch", with "(nhuận)" after a leap month's date. */
export const formatLunarDate = (info: LunarDayInfo) =>
  `${pad2(info.lunar_day)}/${pad2(info.lunar_month)}/${info.lunar_year}${info.is_leap ? " (nhuận)" : ""} âm lịch`;

/** A lunar holiday is kept in the ordinary month only, and one on day 30 falls on the 29th of a short month. */
function fallsOn(holiday: HolidayItem, info: LunarDayInfo) {
  const [month, day = 0] = holiday.date_str.split("-").map(Number);
  if (holiday.calendar_type !== "lunar") return month === info.solar_month && day === info.solar_day;
  return !info.is_leap && month === info.lunar_month && Math.min(day, info.month_days) === info.lunar_day;
}

export const isVietnamese = (holiday: HolidayItem) => holiday.country !== "en";

export function describeDay(info: LunarDayInfo, dayBefore: LunarDayInfo | undefined, allHolidays: HolidayItem[]): Day {
  const rank = (holiday: HolidayItem) => (isVietnamese(holiday) ? 2 + Number(holiday.is_day_off) : 0);
  const holidays = allHolidays.filter((holiday) => fallsOn(holiday, info)).sort((a, b) => rank(b) - rank(a));
  return {
    date: solarDateOf(info),
    info,
    term: dayBefore && dayBefore.tiet_khi !== info.tiet_khi ? info.tiet_khi : undefined,
    holidays,
    // Another country's day off is a working day here.
    dayOff: holidays.some((holiday) => holiday.is_day_off && isVietnamese(holiday)),
  };
}

/** Occurrences by day, each day's all-day ones first. */
export function groupByDate(occurrences: EventOccurrence[]) {
  const groups = new Map<string, EventOccurrence[]>();
  for (const occurrence of occurrences) {
    const group = groups.get(occurrence.occurrence_date);
    if (group) group.push(occurrence);
    else groups.set(occurrence.occurrence_date, [occurrence]);
  }
  for (const group of groups.values()) group.sort((a, b) => Number(b.is_all_day) - Number(a.is_all_day));
  return groups;
}

export const timeLabel = (event: Pick<EventOccurrence, "is_all_day" | "event_time">) =>
  event.is_all_day || !event.event_time ? "Cả ngày" : event.event_time;

/** "Ngày mai · 09:00", or "Thứ sáu 14/02 · Cả ngày" for a day further off. */
export function whenLabel(
  event: Pick<EventOccurrence, "occurrence_date" | "is_all_day" | "event_time">,
  today: string,
) {
  const date = event.occurrence_date;
  const near = Math.abs(daysBetween(today, date)) <= 1;
  return `${near ? relativeDay(date, today) : `${weekdayName(date)} ${formatDayMonth(date)}`} · ${timeLabel(event)}`;
}

/** "Tý (23:00-01:00)" as its name and "23–1". */
export function splitHour(text: string) {
  const [, name = text, from, to] = /^(\S+) \((\d+):\d+-(\d+):\d+\)$/.exec(text) ?? [];
  return { name, span: from ? `${Number(from)}–${Number(to)}` : "" };
}
