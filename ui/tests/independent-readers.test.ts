import { createCipheriv, createDecipheriv, pbkdf2Sync, randomBytes } from "node:crypto";
import ICAL from "ical.js";
import { expect, test } from "vitest";
import type { CalendarEvent, EventOccurrence } from "../src/api/events";
import { startCore } from "./support/core";
import { anEvent } from "./support/records";

const [FROM, TO] = ["2025-01-01", "2027-12-31"];

function daysOf(event: ICAL.Event, [from, to]: readonly [string, string] = [FROM, TO]): string[] {
  const days: string[] = [];
  const length = event.startDate.isDate ? event.duration.toSeconds() / 86_400 : 1;
  const starts = event.iterator();
  for (let start = starts.next(); start && start.toString().slice(0, 10) <= to; start = starts.next()) {
    for (let offset = 0; offset < length; offset++) {
      days.push(start.clone().adjust(offset, 0, 0, 0).toString().slice(0, 10));
    }
  }
  return days.filter((day) => day >= from);
}

test("ical.js reads the export and finds the days that the calendar shows", async () => {
  const core = await startCore();
  const kinds = ["once", "daily", "weekly", "monthly", "yearly", "workdays_fri", "workdays_sat"] as const;
  const rules: Partial<CalendarEvent>[] = [
    ...kinds.map((recurrence_type) => ({ recurrence_type })),
    { recurrence_type: "weekly", weekdays: [1, 4, 7] },
  ];
  const endings: Partial<CalendarEvent>[] = [
    {},
    { recurring_limit: 12 },
    { end_date: "2025-03-18" },
    { end_date: "2025-03-18", recurring_limit: 12 },
  ];
  const texts = { title: "Giỗ; ông, bà \\ cô", description: "dòng 1\ndòng 2: END:VEVENT", location: "Huế, Việt Nam" };
  for (const rule of rules) {
    for (const ending of endings) {
      for (const is_all_day of [false, true]) {
        const fields = { ...texts, start_date: "2024-12-18", event_time: "23:30", is_all_day, ...rule, ...ending };
        await core.call("save_event", { event: anEvent(fields) });
      }
    }
  }

  const saved = await core.call<CalendarEvent[]>("list_events");
  const shown = await core.call<EventOccurrence[]>("list_occurrences", { fromDate: FROM, toDate: TO });
  const calendar = new ICAL.Component(ICAL.parse(await core.call<string>("export_ics_text")));
  const exported = calendar.getAllSubcomponents("vevent").map((component) => new ICAL.Event(component));

  expect(exported.map((event) => event.uid.split("@")[0])).toEqual(saved.map((event) => event.id));
  for (const event of exported) {
    const own = shown.filter((occurrence) => event.uid.startsWith(occurrence.event_id));
    expect(daysOf(event), event.toString()).toEqual(own.map((occurrence) => occurrence.occurrence_date));
    expect({ title: event.summary, description: event.description, location: event.location }).toEqual(texts);
  }
});

test("ical.js finds our days at the end of a short month, and a file with a rule that we cannot read", async () => {
  const core = await startCore();
  // Three common years and a leap day, inside the days that one expansion lists. The 29th and 30th need BYSETPOS
  // beside BYMONTHDAY, which ical.js passes over, so only their rules' texts are checked, in the core's tests.
  const range = ["2025-01-01", "2028-03-31"] as const;
  const rules: (Partial<CalendarEvent> & Pick<CalendarEvent, "start_date">)[] = [
    { recurrence_type: "monthly", start_date: "2025-01-31" },
    { recurrence_type: "monthly", start_date: "2025-01-31", recurring_limit: 20 },
    { recurrence_type: "monthly", start_date: "2025-03-31", end_date: "2027-02-28" },
    { recurrence_type: "yearly", start_date: "2024-02-29" },
    { recurrence_type: "yearly", start_date: "2024-02-29", recurring_limit: 3 },
  ];
  for (const rule of rules) {
    for (const is_all_day of [false, true]) {
      await core.call("save_event", {
        event: anEvent({ title: "Cuối tháng", event_time: "00:30", is_all_day, ...rule }),
      });
    }
  }
  // Rules from other calendars: one that we cannot read, two with an interval, and a UNTIL in UTC beside a floating
  // start, which goes out floating.
  const foreign = [
    ["DTSTART:20250105T080000", "RRULE:FREQ=INVALID_TYPE", "SUMMARY:Lạ", "UID:la"],
    ["DTSTART:20250131T003000", "RRULE:FREQ=MONTHLY;INTERVAL=1", "SUMMARY:Cuối tháng", "UID:mi"],
    ["DTSTART;VALUE=DATE:20240229", "RRULE:FREQ=YEARLY;INTERVAL=1", "SUMMARY:Nhuận", "UID:yi"],
    ["DTSTART:20250101T080000", "RRULE:FREQ=DAILY;INTERVAL=1;UNTIL=20250110T010000Z", "SUMMARY:Mười", "UID:u"],
  ];
  const blocks = foreign.flatMap((lines) => ["BEGIN:VEVENT", ...lines, "END:VEVENT"]);
  const file = ["BEGIN:VCALENDAR", ...blocks, "END:VCALENDAR", ""].join("\r\n");
  expect(await core.call("import_ics_text", { icsText: file })).toBe(foreign.length);

  const shown = await core.call<EventOccurrence[]>("list_occurrences", { fromDate: range[0], toDate: range[1] });
  const calendar = new ICAL.Component(ICAL.parse(await core.call<string>("export_ics_text")));
  const exported = calendar.getAllSubcomponents("vevent").map((component) => new ICAL.Event(component));
  expect(exported).toHaveLength(rules.length * 2 + foreign.length);
  for (const event of exported) {
    const own = shown.filter((occurrence) => event.uid.startsWith(occurrence.event_id));
    expect(daysOf(event, range), event.toString()).toEqual(own.map((occurrence) => occurrence.occurrence_date));
    const until = (event.component.getFirstPropertyValue("rrule") as ICAL.Recur | null)?.until;
    if (until)
      expect([until.isDate, until.zone?.tzid === "UTC"], event.toString()).toEqual([event.startDate.isDate, false]);
  }
});

test("Node's crypto and the vault open each other's texts", async () => {
  const core = await startCore();
  const [marker, password, clear] = ["ORV1:", "mật khẩu 🔑", "Sổ tiết kiệm ở ngăn kéo thứ hai"];
  const keyFor = (salt: Buffer) => pbkdf2Sync(password, salt, 100_000, 32, "sha256");

  const ours = await core.call<string>("encrypt_vault_text", { text: clear, password });
  expect(ours.slice(0, marker.length)).toBe(marker);
  const payload = Buffer.from(ours.slice(marker.length), "base64");
  const decipher = createDecipheriv("aes-256-gcm", keyFor(payload.subarray(0, 16)), payload.subarray(16, 28));
  decipher.setAuthTag(payload.subarray(-16));
  expect(Buffer.concat([decipher.update(payload.subarray(28, -16)), decipher.final()]).toString()).toBe(clear);

  const seal = (bytes: Buffer) => {
    const [salt, nonce] = [randomBytes(16), randomBytes(12)];
    const cipher = createCipheriv("aes-256-gcm", keyFor(salt), nonce);
    const parts = [salt, nonce, cipher.update(bytes), cipher.final(), cipher.getAuthTag()];
    return marker + Buffer.concat(parts).toString("base64");
  };
  expect(await core.call("decrypt_vault_text", { text: seal(Buffer.from(clear)), password })).toBe(clear);
  await expect(core.call("decrypt_vault_text", { text: seal(Buffer.of(0xff)), password })).rejects.toThrow("utf-8");
});
