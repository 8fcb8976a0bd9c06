import { expect, test } from "vitest";
import type { CalendarEvent } from "../../../api/events";
import { blankEvent, mergeEdit, withRecurrence } from "./model";

type Fields = Partial<CalendarEvent>;

const opened: CalendarEvent = {
  ...blankEvent("2025-03-10"),
  id: "a",
  title: "Họp",
  recurrence_type: "weekly",
  rrule: "FREQ=WEEKLY;INTERVAL=2",
};

test.each<[string, Fields, Fields | undefined, Fields]>([
  [
    "what a sync changed meanwhile is kept",
    { title: "Họp nhóm " },
    { title: "Meeting", location: "Tầng 3", google_event_id: "g" },
    { title: "Họp nhóm", location: "Tầng 3", google_event_id: "g", rrule: opened.rrule },
  ],
  ["an event deleted meanwhile is saved as a new one", { location: "Nhà" }, undefined, { id: "", location: "Nhà" }],
  ["a new recurrence drops the imported rule", { recurrence_type: "monthly" }, {}, { rrule: "" }],
  [
    "a link without a scheme can be opened",
    { meeting_url: " zoom.us/j/1" },
    {},
    { meeting_url: "https://zoom.us/j/1" },
  ],
])("saving: %s", (_, typed, stored, saved) => {
  expect(mergeEdit(opened, { ...opened, ...typed }, stored && { ...opened, ...stored })).toMatchObject(saved);
});

test.each<[Fields, CalendarEvent["recurrence_type"][], Fields, boolean?]>([
  [{ recurrence_type: "once", leap_rule: "on_leap" }, ["yearly"], { leap_rule: "non_leap" }],
  [{ recurrence_type: "yearly" }, ["monthly"], { leap_rule: "both" }],
  [{ recurrence_type: "monthly", leap_rule: "on_leap" }, ["daily"], { leap_rule: "on_leap" }],
  [{ end_date: "2026-01-01", recurring_limit: 5 }, ["daily"], { end_date: "2026-01-01", recurring_limit: 5 }],
  [{ end_date: "2026-01-01", recurring_limit: 5 }, ["once"], { end_date: "", recurring_limit: 0 }],
  // Chosen by the user in the editor.
  [{ recurrence_type: "once", leap_rule: "both" }, ["yearly"], { leap_rule: "both" }, true],
  [{ recurrence_type: "once", leap_rule: "on_leap" }, ["yearly", "once"], { leap_rule: "on_leap" }, true],
  [{ recurrence_type: "monthly", leap_rule: "non_leap" }, ["yearly", "daily"], { leap_rule: "non_leap" }, true],
])("a lunar event %j that becomes %j", (before, kinds, after, chosen) => {
  let event: CalendarEvent = { ...opened, calendar_type: "lunar", ...before };
  for (const kind of kinds) event = { ...event, ...withRecurrence(event, kind, chosen) };
  expect(event).toMatchObject(after);
});
