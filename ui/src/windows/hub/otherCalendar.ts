import { useQuery } from "../../api/hooks";
import { convertLunarToSolar, getLunarInfo } from "../../api/lunar";
import { formatLongDate, splitIso } from "../../lib/dates";
import { formatLunarDate, lunarDateOf, solarDateOf } from "../../lib/days";

export const CALENDARS = [
  { value: "solar", label: "Dương lịch" },
  { value: "lunar", label: "Âm lịch" },
] as const;

/** The almanac of a date written in either calendar. */
export function lookUpDate(date: string, lunar: boolean, leap = false) {
  const { year, month, day } = splitIso(date);
  return lunar ? convertLunarToSolar(year, month, day, leap) : getLunarInfo(year, month, day);
}

/** As the core reads an event's date: a leap month that the year does not have is the ordinary month. */
const resolveDate = (date: string, lunar: boolean, leap: boolean) =>
  lookUpDate(date, lunar, leap).catch(() => lookUpDate(date, lunar));

/** The same day written in the other calendar. */
export async function toOtherCalendar(date: string, lunar: boolean, leap = false) {
  const info = await resolveDate(date, lunar, leap);
  return { date: lunar ? solarDateOf(info) : lunarDateOf(info), leap: info.is_leap };
}

/** The words to show beside a date field: the same day in the other calendar. */
export function useOtherCalendar(date: string, lunar: boolean, leap = false) {
  const { data, error } = useQuery(async () => {
    if (!date) return "";
    const info = await resolveDate(date, lunar, leap);
    if (!lunar) return `${info.day_of_week_vi}, ${formatLunarDate(info)}`;
    const solar = `${formatLongDate(solarDateOf(info))} dương lịch`;
    if (leap && !info.is_leap) return `${solar} (năm này không có tháng nhuận đó)`;
    return info.lunar_day === splitIso(date).day ? solar : `${solar} (tháng thiếu, tính ngày 29)`;
  }, [date, lunar, leap]);
  // A blank keeps the line's height while the answer is on its way.
  return error ?? data ?? "\u00a0";
}
