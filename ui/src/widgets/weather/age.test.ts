import { expect, test } from "vitest";
import { describeAge, reportAgeMinutes } from "./age";

test.each([
  ["07:15 02/01", "45 phút trước"],
  ["23:30 01/01", "8 giờ trước"],
  ["07:00 30/12", "3 ngày trước"],
  ["08:30 02/01", "0 phút trước"],
  ["hôm qua", undefined],
])("on the morning of 2 January, a report of %s", (updatedAt, expected) => {
  const age = reportAgeMinutes(updatedAt, new Date(2026, 0, 2, 8, 0));
  expect(age === undefined ? age : describeAge(age)).toBe(expected);
});
