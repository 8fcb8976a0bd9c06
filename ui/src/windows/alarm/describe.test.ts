import { expect, test } from "vitest";
import { meetingHost, timeUntil } from "./describe";

test.each([
  ["2026-03-10", "09:15", "Còn 15 phút"],
  ["2026-03-10", "09:00", "Đến giờ rồi"],
  ["2026-03-10", "", "Đã qua 1 giờ"],
  ["2026-03-10", "10:30", "Còn 1 giờ 30 phút"],
  ["2026-03-12", "09:00", "Còn 2 ngày"],
])("a few seconds after nine, %s %j is %j", (occurrence_date, event_time, expected) => {
  expect(timeUntil({ occurrence_date, event_time }, new Date(2026, 2, 10, 9, 0, 8))).toBe(expected);
});

test.each([
  [" https://meet.example/abc ", "meet.example"],
  ["https://meet.example@evil.example/abc", "evil.example"],
  ["javascript:alert(1)", undefined],
  ["Phòng 302", undefined],
])("the host shown for %j", (link, host) => {
  expect(meetingHost(link)).toBe(host);
});
