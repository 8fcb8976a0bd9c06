/** Days travel as "yyyy-mm-dd" texts, as in the core: they compare and sort as they are, and have no time zone. */

export const MIN_YEAR = 1800;
export const MAX_YEAR = 2200;
const WEEKDAY_NAMES = ["Chủ nhật", "Thứ hai", "Thứ ba", "Thứ tư", "Thứ năm", "Thứ sáu", "Thứ bảy"];
/** The columns of a week, with the weekday numbers that events store. */
export const WEEK = [2, 3, 4, 5, 6, 7, 1].map((number) => ({
  number,
  short: number === 1 ? "CN" : `T${number}`,
  name: WEEKDAY_NAMES[number - 1] as string,
}));

const DAY_MS = 86_400_000;

export interface Ymd {
  year: number;
  month: number;
  day: number;
}

export const pad2 = (value: number) => String(value).padStart(2, "0");

export const toIso = (year: number, month: number, day: number) => `${year}-${pad2(month)}-${pad2(day)}`;

export function splitIso(iso: string): Ymd {
  const [year = 0, month = 0, day = 0] = iso.split("-").map(Number);
  return { year, month, day };
}

/** The local day of a moment. */
export const isoOf = (moment: Date) => toIso(moment.getFullYear(), moment.getMonth() + 1, moment.getDate());

export const timeOf = (moment: Date) => `${pad2(moment.getHours())}:${pad2(moment.getMinutes())}`;

const daysInMonth = (year: number, month: number) => new Date(Date.UTC(year, month, 0)).getUTCDate();

function utcMidnight(iso: string) {
  const { year, month, day } = splitIso(iso);
  return Date.UTC(year, month - 1, day);
}

export function addDays(iso: string, days: number) {
  const moved = new Date(utcMidnight(iso) + days * DAY_MS);
  return toIso(moved.getUTCFullYear(), moved.getUTCMonth() + 1, moved.getUTCDate());
}

/** Keeps the day of the month, or takes the last day of a shorter month. */
export function addMonths(iso: string, months: number) {
  const from = splitIso(iso);
  const index = from.year * 12 + from.month - 1 + months;
  const [year, month] = [Math.floor(index / 12), (index % 12) + 1];
  return toIso(year, month, Math.min(from.day, daysInMonth(year, month)));
}

export const daysBetween = (from: string, to: string) => (utcMidnight(to) - utcMidnight(from)) / DAY_MS;

/** 0 is Sunday. */
export const weekdayOf = (iso: string) => new Date(utcMidnight(iso)).getUTCDay();

export const weekdayName = (iso: string) => WEEKDAY_NAMES[weekdayOf(iso)] ?? "";

export const mondayOf = (iso: string) => addDays(iso, -((weekdayOf(iso) + 6) % 7));

export const firstOfMonth = (iso: string) => `${iso.slice(0, 8)}01`;

/** The six weeks that show the month of `iso`. */
export function monthDates(iso: string) {
  const first = mondayOf(firstOfMonth(iso));
  return Array.from({ length: 42 }, (_, index) => addDays(first, index));
}

/** Whether the calendar covers the date. Every lunar month is given a day 30; the core moves it to the 29th. */
export function isValidDate({ year, month, day }: Ymd, lunar = false) {
  const length = lunar ? 30 : daysInMonth(year, month);
  return year >= MIN_YEAR && year <= MAX_YEAR && month >= 1 && month <= 12 && day >= 1 && day <= length;
}

export function clampDate(iso: string) {
  const [first, last] = [toIso(MIN_YEAR, 1, 1), toIso(MAX_YEAR, 12, 31)];
  return iso < first ? first : iso > last ? last : iso;
}

export function formatDayMonth(iso: string) {
  const { month, day } = splitIso(iso);
  return `${pad2(day)}/${pad2(month)}`;
}

export const formatDate = (iso: string) => `${formatDayMonth(iso)}/${splitIso(iso).year}`;

export const formatLongDate = (iso: string) => `${weekdayName(iso)}, ${formatDate(iso)}`;

export function formatMonth(iso: string) {
  const { year, month } = splitIso(iso);
  return `Tháng ${month}, ${year}`;
}

/** A time stamp of the core as local "dd/mm/yyyy hh:mm"; empty when it cannot be read. */
export function formatTimestamp(stamp: string) {
  const moment = new Date(stamp);
  return Number.isNaN(moment.getTime()) ? "" : `${formatDate(isoOf(moment))} ${timeOf(moment)}`;
}

export function relativeDay(iso: string, today: string) {
  const days = daysBetween(today, iso);
  const near = ["Hôm qua", "Hôm nay", "Ngày mai"][days + 1];
  return near ?? (days > 0 ? `Còn ${days} ngày` : `${-days} ngày trước`);
}

/** Reads "5/2/2025", "05-02-2025" or "05022025". */
export function parseDate(text: string, lunar = false): string | null {
  const match =
    /^(\d{1,2})[/.\- ](\d{1,2})[/.\- ](\d{4})$/.exec(text.trim()) ?? /^(\d\d)(\d\d)(\d{4})$/.exec(text.trim());
  if (!match) return null;
  const [day, month, year] = match.slice(1).map(Number) as [number, number, number];
  return isValidDate({ year, month, day }, lunar) ? toIso(year, month, day) : null;
}

/** Reads "9", "9:05", "9h30" or "0930" as "hh:mm". */
export function parseTime(text: string): string | null {
  const match = /^(\d{1,2})(?:[:hg.](\d\d)?)?$/i.exec(text.trim()) ?? /^(\d{1,2})(\d\d)$/.exec(text.trim());
  if (!match) return null;
  const [hours, minutes] = [Number(match[1]), Number(match[2] ?? 0)];
  return hours < 24 && minutes < 60 ? `${pad2(hours)}:${pad2(minutes)}` : null;
}

/** The local moment of a day and an "hh:mm" time. */
export function momentOf(iso: string, time: string) {
  const { year, month, day } = splitIso(iso);
  const [hours, minutes] = (parseTime(time) ?? "00:00").split(":").map(Number);
  return new Date(year, month - 1, day, hours, minutes);
}

/** In the largest unit that fits whole: "90 phút", "2 giờ", "7 ngày". */
export function formatInterval(minutes: number) {
  if (minutes % 1440 === 0) return `${minutes / 1440} ngày`;
  return minutes % 60 === 0 ? `${minutes / 60} giờ` : `${minutes} phút`;
}
