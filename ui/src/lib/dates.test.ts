import { expect, test } from "vitest";
import { addDays, addMonths, monthDates, parseDate, parseTime, relativeDay } from "./dates";

test.each([
  ["5/2/2025", false, "2025-02-05"],
  [" 05-02-2025 ", false, "2025-02-05"],
  ["05022025", false, "2025-02-05"],
  ["29/02/2024", false, "2024-02-29"],
  ["29/02/2100", false, null],
  ["30/02/2025", true, "2025-02-30"],
  ["31/01/2025", true, null],
  ["02/13/2025", false, null],
  ["31/12/1799", false, null],
  ["01/01/2201", false, null],
  ["5/2/25", false, null],
])("reads the date %j (lunar: %s) as %s", (text, lunar, date) => expect(parseDate(text, lunar)).toBe(date));

test.each([
  ["9", "09:00"],
  ["9h30", "09:30"],
  ["930", "09:30"],
  ["23:59", "23:59"],
  ["24:00", null],
  ["9:60", null],
  ["9:5", null],
  ["", null],
])("reads the time %j as %s", (text, time) => expect(parseTime(text)).toBe(time));

test("moves across the ends of months and years", () => {
  expect(addMonths("2024-01-31", 1)).toBe("2024-02-29");
  expect(addMonths("2024-02-29", -14)).toBe("2022-12-29");
  expect(addDays("1900-02-28", 1)).toBe("1900-03-01");
  expect(["2024-12-30", "2024-12-31", "2025-01-02", "2025-03-01"].map((day) => relativeDay(day, "2025-01-01"))).toEqual(
    ["2 ngày trước", "Hôm qua", "Ngày mai", "Còn 59 ngày"],
  );
});

test.each([
  ["2021-02-10", "2021-02-01", "2021-03-14"],
  ["2025-06-30", "2025-05-26", "2025-07-06"],
  ["1800-01-01", "1799-12-30", "1800-02-09"],
])("the month of %s is six weeks from Monday %s", (date, first, last) => {
  const dates = monthDates(date);
  expect([dates[0], dates[41], dates.length]).toEqual([first, last, 42]);
});
