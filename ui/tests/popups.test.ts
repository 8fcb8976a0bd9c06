import type { Locator } from "playwright-core";
import { expect, test } from "vitest";
import { addDays, isoOf, timeOf } from "../src/lib/dates";
import { startApp } from "./support/app";
import { storedWidget } from "./support/desktop";
import { expectAccessible, expectText, screenshot } from "./support/inspect";
import { anEvent } from "./support/records";

/** How far the element's shadows reach past the window's top, right, bottom and left edges, where they are cut off. */
function paintedPastTheWindow(element: Locator) {
  return element.evaluate(async (toast) => {
    await Promise.all(toast.getAnimations().map((animation) => animation.finished));
    const box = toast.getBoundingClientRect();
    let past = [0, 0, 0, 0];
    const { boxShadow } = getComputedStyle(toast);
    for (const shadow of boxShadow === "none" ? [] : boxShadow.split(/,(?![^(]*\))/)) {
      if (shadow.includes("inset")) continue;
      const lengths = [...shadow.matchAll(/(-?[\d.]+)px/g)].map((found) => Number(found[1]));
      const [x = 0, y = 0, blur = 0, spread = 0] = lengths;
      const reach = blur + spread;
      const top = box.top + y - reach;
      const left = box.left + x - reach;
      const edges = [-top, box.right + x + reach - innerWidth, box.bottom + y + reach - innerHeight, -left];
      past = past.map((most, side) => Math.max(most, Math.ceil(edges[side] ?? 0)));
    }
    return past;
  });
}

test("queued and broadcast reminders show once each, and the popup hides after the last", async () => {
  const app = await startApp();
  const start = new Date(Date.now() + 10 * 60_000);
  const event = anEvent({
    title: "Họp kế hoạch quý với phòng kinh doanh",
    start_date: isoOf(start),
    event_time: timeOf(start),
    alert_enabled: true,
    icon_key: "meeting",
    location: "Phòng 302",
    meeting_url: "https://meet.example/abc",
  });
  await app.call("trigger_test_alarm");
  const page = await app.open("alarm", { width: 376, height: 250 });
  const hides = () => app.callsOf(page, "plugin:window/hide").length;
  await expectText(page.getByRole("heading"), "Kiểm tra thông báo");
  await app.call("save_event", { event });
  await expectText(page.getByRole("main"), "1/2");

  await page.getByRole("button", { name: "Nhắc nhở sau" }).click();
  await page.getByRole("button", { name: "Vào họp meet.example" }).click();
  await expect.poll(() => app.core.opened).toEqual([event.meeting_url]);
  await expectAccessible(page);
  await screenshot(page, "alarm");
  await page.getByRole("button", { name: "Đã xong" }).dblclick();
  await expectText(page.getByRole("heading"), "Kiểm tra thông báo");
  const range = { fromDate: event.start_date, toDate: event.start_date };
  expect(await app.call("list_occurrences", range)).toMatchObject([{ is_done: true }]);
  expect(hides()).toBe(0);

  await page.getByRole("button", { name: "Nhắc lại sau" }).click();
  await screenshot(page, "alarm-snooze");
  const inTenMinutes = () => `Đã hoãn đến ${timeOf(new Date(Date.now() + 10 * 60_000))}`;
  const earliest = inTenMinutes();
  await page.getByRole("menuitem", { name: "10 phút" }).click();
  const said = await page.getByText(/^Đã hoãn đến/).innerText();
  expect([earliest, inTenMinutes()]).toContain(said);
  expect(hides()).toBe(0);
  expect(await page.getByRole("main").count()).toBe(0);
  expect(await paintedPastTheWindow(page.locator(".toast"))).toEqual([0, 0, 0, 0]);
  await screenshot(page, "alarm-snoozed");
  await expect.poll(hides).toBeGreaterThan(0);
  expect(app.callsOf(page, "snooze_alarm")).toMatchObject([{ minutes: 10, payload: { event_id: "test" } }]);

  // A broadcast that comes late, when its reminder has been answered already.
  const before = hides();
  app.broadcast("alarm-triggered", app.callsOf(page, "snooze_alarm")[0]?.payload);
  await expect.poll(hides).toBeGreaterThan(before);
  expect(await page.getByRole("main").count()).toBe(0);
});

test("the quick menu shows what is next, switches widgets, makes a note and quits", async () => {
  const app = await startApp();
  const today = isoOf(new Date());
  await app.call("save_event", { event: anEvent({ title: "Đã qua", start_date: addDays(today, -1) }) });
  await app.call("save_event", { event: anEvent({ title: "Sinh nhật mẹ", start_date: addDays(today, 1) }) });
  await app.call("save_event", { event: anEvent({ title: "Khám răng", start_date: addDays(today, 5) }) });
  const page = await app.open("tray-menu", { width: 276, height: 384 });
  await expectText(page.getByRole("region", { name: "Sắp tới" }), /^Sinh nhật mẹ\s+Ngày mai · 09:00\s+Khám răng/);

  await page.getByRole("button", { name: "Thời tiết" }).click();
  await page.getByRole("button", { name: "Thời tiết", pressed: true }).waitFor();
  expect((await storedWidget(app, "weather")).enabled).toBe(true);
  await expectAccessible(page);
  await screenshot(page, "tray-menu");

  await page.getByRole("button", { name: "Ghi chú mới" }).click();
  await expect.poll(() => app.callsOf(page, "plugin:window/hide")).toHaveLength(1);
  expect(await app.call("list_notes")).toMatchObject([{ is_open: true }, { id: "welcome_note" }]);

  await page.getByRole("switch", { name: "Hình nền động" }).click();
  await expect.poll(() => app.callsOf(page, "open_hub_section")).toEqual([{ tab: "wallpaper" }]);

  await page.getByRole("button", { name: "Thoát" }).click();
  await expect.poll(() => app.core.running).toBe(false);
});
