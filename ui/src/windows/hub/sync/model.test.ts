import { expect, test } from "vitest";
import { calendarChoices, needsSignIn, optionsOf, readClientFile, targetCalendar, toggleCalendar } from "./model";

const entry = (id: string, access_role: string, more = {}) => ({
  id,
  summary: id,
  background_color: "#000000",
  primary: false,
  access_role,
  ...more,
});

test("the primary calendar is chosen by its alias, and a vanished one can still be unticked", () => {
  const entries = [
    entry("holidays", "reader"),
    entry("an@example.com", "owner", { primary: true }),
    entry("mirror", "owner", { summary: "Lịch Âm — Orvane" }),
    entry("work", "writer"),
  ];
  const choices = calendarChoices(entries, ["gone", "holidays"]);
  expect(choices.map((choice) => choice.id)).toEqual(["primary", "holidays", "work", "gone"]);
  expect(targetCalendar(toggleCalendar(["gone", "holidays"], "work", choices))).toBe("work");
});

test("settings of the wrong type count as absent", () => {
  const options = optionsOf({ google_selected_calendars: [7], google_sync_tasks: 0 } as never);
  expect(options).toMatchObject({ selected_calendars: ["primary"], sync_tasks: true });
});

test("only the beginning of an error says that the account must be connected again", () => {
  expect(needsSignIn("Phiên đăng nhập Google đã hết hạn (HTTP 401).")).toBe(true);
  expect(needsSignIn("Lỗi tải danh sách 'Phiên đăng nhập Google 401' (HTTP 500).")).toBe(false);
});

test("a client file of another kind is refused", () => {
  expect(() => readClientFile('{"web":{"client_id":"a"}}')).toThrow("Desktop app");
  for (const text of ["", "null", '{"installed":5}']) expect(() => readClientFile(text)).toThrow("không phải");
});
