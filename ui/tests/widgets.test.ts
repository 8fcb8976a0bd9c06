import type { Page } from "playwright-core";
import { expect, test } from "vitest";
import type { QuotationItem } from "../src/api/quotations";
import type { WidgetConfig } from "../src/api/widgets";
import { addDays, isoOf } from "../src/lib/dates";
import { WIDGETS } from "../src/widgets/names";
import { startApp } from "./support/app";
import { addNote, openHubAt, openWidget, storedWidget } from "./support/desktop";
import { startFeeds } from "./support/feeds";
import { expectAccessible, expectText, screenshot } from "./support/inspect";
import { anEvent } from "./support/records";

const today = () => isoOf(new Date());
const face = (page: Page) => page.getByRole("main");

/** How far the widget's content reaches beyond its window. */
const overflowOf = (page: Page) =>
  page
    .locator(".widget-face")
    .evaluate((box) => Math.max(box.scrollWidth - innerWidth, box.scrollHeight - innerHeight));

test.each(Object.keys(WIDGETS))("%s fits its window, follows the theme and is accessible", async (id) => {
  const app = await startApp(await startFeeds());
  await app.call("save_event", { event: anEvent({ title: "Họp phụ huynh", start_date: addDays(today(), 1) }) });
  const page = await openWidget(app, id);
  await expectText(face(page), /^(?![\s\S]*Đang tải)[\s\S]*\S/);
  expect(await page.getByRole("alert").count()).toBe(0);

  for (const theme of ["midnight", "pearl"]) {
    // Opaque, so that contrast can be measured.
    await app.call("save_settings", { settings: { theme_preset: theme, render_mode: "lite" } });
    await page.locator(`html[data-theme=${theme}][data-render=lite]`).waitFor();
    await expectAccessible(page);
    await screenshot(page, `widget-${id}-${theme}`);
  }

  const { width, height } = await storedWidget(app, id);
  for (const size of [
    { width, height },
    { width: width * 2, height: height + 60 },
  ]) {
    await page.setViewportSize(size);
    await expect.poll(() => overflowOf(page)).toBeLessThanOrEqual(1);
  }
});

test("the menu changes layer and lock without undoing a drag, and a locked widget stays put", async () => {
  const app = await startApp();
  const page = await openWidget(app, "popup-bar");
  const choose = async (name: string) => {
    await face(page).click({ button: "right", position: { x: 20, y: 18 } });
    await page.getByRole("menu").getByLabel(name).click();
  };
  const drags = () => app.callsOf(page, "plugin:window/start_drag").length;

  await face(page).click({ position: { x: 20, y: 18 } });
  await expect.poll(drags).toBe(1);
  await app.unannounced("update_widget", { config: { ...(await storedWidget(app, "popup-bar")), x: 77, y: 99 } });

  await choose("Trên cùng");
  await choose("Khóa vị trí");
  await page.locator("html[data-no-resize]").waitFor();
  expect(await storedWidget(app, "popup-bar")).toMatchObject({ z_mode: "topmost", locked: true, x: 77, y: 99 });

  await face(page).click({ position: { x: 20, y: 18 } });
  await choose("Ẩn");
  await expect.poll(async () => (await storedWidget(app, "popup-bar")).enabled).toBe(false);
  expect(drags()).toBe(1);
});

test("the lists follow the records, tick events off and never show a locked note's text", async () => {
  const app = await startApp();
  const [events, notes] = [await openWidget(app, "events-list"), await openWidget(app, "notes-list")];
  await expectText(face(events), "Không có sự kiện nào");
  await expectText(face(notes), "1/4 việc");

  await app.call("save_event", { event: anEvent({ title: "<b>Giỗ ông</b>", start_date: addDays(today(), 1) }) });
  await expectText(face(events), /<b>Giỗ ông<\/b>\s+Ngày mai · 09:00/);
  await events.getByRole("checkbox").click();
  await events.getByRole("checkbox", { checked: true }).waitFor();
  const range = { fromDate: today(), toDate: addDays(today(), 2) };
  expect(await app.call("list_occurrences", range)).toMatchObject([{ is_done: true }]);

  await addNote(app, { title: "Sổ tiết kiệm", content: "bí mật", is_locked: true });
  await expectText(face(notes), /Sổ tiết kiệm\s+Đã khóa/);
  expect(await notes.content()).not.toContain("bí mật");
});

test("calendars and clocks turn over at midnight, also after the computer has slept", async () => {
  const app = await startApp();
  const leaf = await openWidget(app, "calendar-day", "2025-01-28T22:00");
  const clock = await openWidget(app, "datetime");
  await expectText(face(leaf), "29 tháng Chạp");
  await expectText(face(clock), "22:0");

  await leaf.clock.fastForward("08:30:00");
  await expectText(face(leaf), /Tết[\s\S]*Mùng 1 tháng Giêng[\s\S]*Ất Tỵ/);
  await expectText(face(clock), /06:3\d\s+Thứ tư\s+Mùng 1 tháng Giêng/);
});

test("the pomodoro keeps time by the clock, across a reload", async () => {
  const app = await startApp();
  const page = await openWidget(app, "pomodoro", "2026-03-10T09:00");
  await page.getByRole("button", { name: "Bắt đầu" }).click();
  await page.clock.fastForward("10:00");
  await page.reload();
  await expectText(page.getByRole("timer"), /^1[345]:/);

  await page.clock.fastForward("03:00:00");
  await expectText(face(page), /05:00\s+Nghỉ ngắn/);
});

test("the quotation is an active one in the chosen language", async () => {
  const app = await startApp({ settings: { quotation_lang: "en" } });
  const page = await openWidget(app, "quotation");
  const [kept, ...others] = await app.call<QuotationItem[]>("list_quotations", { lang: "en" });
  for (const quotation of others) await app.call("save_quotation", { quotation: { ...quotation, active: false } });
  await expectText(face(page), kept?.content ?? "");

  await app.call("delete_quotation", { id: kept?.id });
  await expectText(face(page), "Chưa có danh ngôn nào");
});

test("the weather takes its place and unit from the hub, and tells the age of a saved report", async () => {
  const feeds = await startFeeds();
  const app = await startApp({ reroute: feeds.reroute });
  feeds.online = false;
  const page = await openWidget(app, "weather", new Date().toString());
  await expectText(page.getByRole("alert"), "HTTP 503");
  await screenshot(page, "widget-weather-failed");
  feeds.online = true;
  await page.getByRole("button", { name: "Thử lại" }).click();
  await expectText(face(page), /25\s*°C\s+Hà Nội/);

  const hub = await openHubAt(app, "widgets?id=weather");
  await hub.getByRole("searchbox").fill("Da Lat");
  await hub.getByRole("list", { name: "Địa điểm tìm được" }).waitFor();
  await screenshot(hub, "hub-widget-weather");
  await hub.getByRole("button", { name: /Lâm Đồng/ }).click();
  await hub.getByRole("radio", { name: "°F" }).click();
  await expectText(face(page), /59\s*°F\s+Đà Lạt/);

  feeds.online = false;
  await page.clock.fastForward("03:10:00");
  await expectText(face(page), "Tin cũ, 3 giờ trước");
  await screenshot(page, "widget-weather-stale");
});

test("stocks show the user's symbols, and no price for one that is off line", async () => {
  const app = await startApp(await startFeeds());
  const page = await openWidget(app, "stock");
  await expectText(face(page), /118\.400 VND\s+\+1,28%\s+VNM\.VN\s+Ngoại tuyến\s+AAPL[\s\S]*−0,71%/);

  const hub = await openHubAt(app, "widgets?id=stock");
  await hub.getByRole("button", { name: "Bỏ VNM.VN" }).click();
  await hub.getByRole("button", { name: "Bỏ VNM.VN" }).waitFor({ state: "detached" });
  await hub.getByLabel("Mã theo dõi").fill("aapl, xyz");
  await hub.keyboard.press("Enter");
  await expect.poll(() => page.locator(".quote > p > b").allInnerTexts()).toEqual(["FPT.VN", "AAPL", "BTC-USD", "XYZ"]);
  await expectAccessible(hub);
});

test("the hub switches widgets singly and by pack", async () => {
  const app = await startApp();
  const enabled = async () =>
    (await app.call<WidgetConfig[]>("list_widgets"))
      .filter((config) => config.enabled)
      .map((config) => config.widget_id);
  const hub = await openHubAt(app, "widgets");
  await hub.getByRole("radio", { name: "Mặc định", checked: true }).waitFor();
  expect(await hub.getByRole("switch").count()).toBe(15);
  await expectAccessible(hub);
  await screenshot(hub, "hub-widgets");

  await hub.getByRole("radio", { name: "Tối giản" }).click();
  await expectText(hub.getByRole("main"), "2/15");
  await hub.getByRole("switch", { name: "Pomodoro" }).click();
  await expect.poll(enabled).toEqual(["calendar-month", "popup-bar", "pomodoro"]);
  expect([...app.callsOf(hub, "get_weather"), ...app.callsOf(hub, "get_stock_quotes")]).toEqual([]);
});
