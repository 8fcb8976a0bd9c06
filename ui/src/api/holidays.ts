import type { CalendarType } from "./events";
import { call } from "./host";

export interface HolidayItem {
  id: string;
  /** Month and day, as in "01-01", in the calendar of `calendar_type`. */
  date_str: string;
  name: string;
  calendar_type: CalendarType;
  /** "vi" for Vietnamese days, "en" for international ones. */
  country: string;
  is_festival: boolean;
  is_day_off: boolean;
  color: string;
  is_custom: boolean;
}

declare module "./host" {
  interface Events {
    "holidays-changed": null;
  }
}

export const listHolidays = () => call<HolidayItem[]>("list_holidays");
export const saveHoliday = (holiday: HolidayItem) => call<HolidayItem>("save_holiday", { holiday });
export const deleteHoliday = (id: string) => call("delete_holiday", { id });
