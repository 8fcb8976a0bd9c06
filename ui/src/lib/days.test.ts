import { expect, test } from "vitest";
import type { HolidayItem } from "../api/holidays";
import type { LunarDayInfo } from "../api/lunar";
import { timeLeft } from "./countdown";
import { describeDay } from "./days";

const holiday = (name: string, date_str: string, fields?: Partial<HolidayItem>) =>
  ({ name, date_str, calendar_type: "lunar", country: "vi", is_day_off: false, ...fields }) as HolidayItem;

const HOLIDAYS = [
  holiday("Christmas", "12-25", { calendar_type: "solar", country: "en", is_day_off: true }),
  holiday("Giáng sinh", "12-25", { calendar_type: "solar" }),
  holiday("Giỗ Tổ", "03-10", { is_day_off: true }),
  holiday("Tất niên", "12-30"),
];

test.each<[string, Partial<LunarDayInfo>, string[], boolean]>([
  ["a lunar day off", { lunar_month: 3, lunar_day: 10 }, ["Giỗ Tổ"], true],
  ["the same day of a leap month", { lunar_month: 3, lunar_day: 10, is_leap: true }, [], false],
  ["the solar day of that number", { solar_month: 3, solar_day: 10 }, [], false],
  ["the end of a short month", { lunar_month: 12, lunar_day: 29, month_days: 29 }, ["Tất niên"], false],
  ["the 29th of a full month", { lunar_month: 12, lunar_day: 29 }, [], false],
  ["a day off abroad only", { solar_month: 12, solar_day: 25 }, ["Giáng sinh", "Christmas"], false],
])("holidays on %s", (_, fields, names, dayOff) => {
  const day = describeDay({ month_days: 30, ...fields } as LunarDayInfo, undefined, HOLIDAYS);
  expect([day.holidays.map(({ name }) => name), day.dayOff]).toEqual([names, dayOff]);
});

test.each([
  [90_061_000, { days: 1, hours: 1, minutes: 1, seconds: 1 }],
  [1, { days: 0, hours: 0, minutes: 0, seconds: 1 }],
  [0, null],
  [-5000, null],
])("a countdown %i ms before its target", (ahead, left) =>
  expect(timeLeft(new Date(ahead), new Date(0))).toEqual(left),
);
