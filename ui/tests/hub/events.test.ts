import { writeFile } from "node:fs/promises";
import { join } from "node:path";
import type { Locator } from "playwright-core";
import { expect, test } from "vitest";
import type { CalendarEvent } from "../../src/api/events";
import { choose, expectAccessible, expectText, screenshot } from "../support/inspect";
import { anEvent } from "../support/records";
import { button, day, dialog, field, goTo, openHub, save, storedEvents } from "./hub";

test("the sentence of the welcome note becomes a yearly lunar event", async () => {
  const { app, page } = await openHub();
  await field(page, "Thêm nhanh sự kiện").fill("Giỗ ông 15/7 âm lịch nhắc trước 2 ngày");
  for (const text of ["Giỗ ông", "15/07/2025 âm lịch", "Thứ bảy, 06/09/2025", "Hàng năm", "Nhắc trước 2 ngày"]) {
    await expectText(page.getByRole("form", { name: "Thêm nhanh" }), text);
  }
  await screenshot(page, "hub-quick-entry");
  await expectAccessible(page);
  expect(await storedEvents(app)).toEqual([]);

  await page.keyboard.press("Enter");
  await expect
    .poll(() => storedEvents(app))
    .toMatchObject([
      { title: "Giỗ ông", calendar_type: "lunar", recurrence_type: "yearly", alert_value: 2, alert_unit: "day" },
    ]);
  app.broadcast("hub-navigate", "home?date=2026-08-01");
  await expectText(day(page, "2026-08-27"), "Giỗ ông");
});

test("the editor reaches every field", async () => {
  const { app, page } = await openHub({}, (app) =>
    app.call("save_contact", {
      contact: { id: "", name: "Lan", email: "lan@example.com", phone: "0901", group_id: "" },
    }),
  );
  app.broadcast("hub-navigate", "events?date=2025-07-26");
  const form = dialog(page, "Sự kiện mới");
  await field(form, "Tên sự kiện").fill("Lễ chùa");
  await expectText(form, "02/06/2025 (nhuận) âm lịch");
  await form.getByRole("radio", { name: "Âm lịch" }).click();
  await expectText(form, "Thứ bảy, 26/07/2025 dương lịch");
  expect(await field(form, "Tháng nhuận").innerText()).toBe("Chỉ tháng nhuận");

  await choose(field(form, "Lặp lại"), "Tự chọn tháng, thứ, ngày");
  const chips = { "Trong các tháng": ["7", "1"], "Vào các thứ": ["CN"], "Vào các ngày": ["15"] };
  for (const [name, labels] of Object.entries(chips)) {
    for (const label of labels) await button(form.getByRole("group", { name }), label).click();
  }
  await choose(field(form, "Nhắc nhở"), "Tùy chỉnh, nhắc nhiều lần…");
  await choose(field(form, "Nhắc"), "Sau");
  await choose(field(form, "Đơn vị"), "giờ");
  await form.getByRole("button", { name: /^Địa điểm/ }).click();
  const typed = {
    Giờ: "7h30",
    "Kéo dài (phút)": "90",
    "Ngày kết thúc": "30/2/2030",
    "Số lần tối đa": "12",
    Khoảng: "2",
    "Số lần nhắc": "3",
    "Cách (phút)": "10",
    "Địa điểm": "Chùa Hương",
    "Liên kết họp": "https://example.com/le",
    "Ghi chú": "<b>Mang hoa</b>",
  };
  for (const [label, text] of Object.entries(typed)) await field(form, label).fill(text);
  await choose(field(form, "Thêm từ danh bạ"), "Lan");
  await form.getByRole("switch", { name: "Khóa sự kiện" }).click();
  const file = join(app.scratchDir, "văn khấn.txt");
  await writeFile(file, "Nam mô");
  await app.dropFiles(page, [file]);
  await expectText(form, "văn khấn.txt");
  await expectAccessible(page);

  await button(form, "Biểu tượng và màu").click();
  await page.getByRole("radio", { name: "Giỗ, cúng lễ" }).click();
  await page.getByRole("radio", { name: "Cam" }).click();
  await screenshot(page, "hub-editor-full");
  await page.keyboard.press("Escape");
  await save(form);

  expect(await storedEvents(app)).toMatchObject([
    {
      calendar_type: "lunar",
      leap_rule: "both",
      start_date: "2025-06-02",
      end_date: "2030-02-30",
      event_time: "07:30",
      duration_minutes: 90,
      months: [1, 7],
      weekdays: [1],
      month_days: [15],
      recurring_limit: 12,
      alert_mode: "after",
      alert_value: 2,
      alert_unit: "hour",
      repeat_notify_count: 3,
      repeat_notify_interval: 10,
      icon_key: "memorial",
      color: "#fb923c",
      location: "Chùa Hương",
      meeting_url: "https://example.com/le",
      description: "<b>Mang hoa</b>",
      email_list: "lan@example.com",
      mobile_list: "0901",
      is_locked: true,
      attachments: [{ file_name: "văn khấn.txt" }],
    },
  ]);
});

test("a leap rule that the user chose stays, whatever recurrence is chosen after it", async () => {
  const { app, page } = await openHub();
  app.broadcast("hub-navigate", "events?date=2025-03-12");
  const form = dialog(page, "Sự kiện mới");
  await field(form, "Tên sự kiện").fill("Cúng rằm");
  await form.getByRole("radio", { name: "Âm lịch" }).click();
  await choose(field(form, "Tháng nhuận"), "Cả tháng thường và tháng nhuận");
  for (const kind of ["Hàng năm", "Không lặp lại", "Hàng tháng", "Hàng năm"]) {
    await choose(field(form, "Lặp lại"), kind);
    expect(await field(form, "Tháng nhuận").innerText(), kind).toBe("Cả tháng thường và tháng nhuận");
  }
  await save(form);
  expect(await storedEvents(app)).toMatchObject([
    { calendar_type: "lunar", recurrence_type: "yearly", leap_rule: "both" },
  ]);
});

test("the focus ring of an event row leaves its text whole", async () => {
  const { page } = await openHub({}, (app) =>
    app.call("save_event", { event: anEvent({ title: "Khám răng", start_date: "2025-03-12", location: "Phố Huế" }) }),
  );
  /** How far each line of text stands inside the inner edge of the ring, in pixels; at least 0. */
  const room = (row: Locator) =>
    row.evaluate((button: HTMLElement) => {
      button.focus();
      const { outlineOffset, outlineWidth } = getComputedStyle(button);
      const inset = -Number.parseFloat(outlineOffset);
      const ring = button.getBoundingClientRect();
      return [...button.children].map((line) => {
        const text = document.createRange();
        text.selectNodeContents(line);
        const { left, right } = text.getBoundingClientRect();
        return button.matches(":focus-visible") && Number.parseFloat(outlineWidth) > 0
          ? Math.min(left - ring.left - inset, ring.right - inset - right)
          : Number.NaN;
      });
    });
  const row = (within: Locator) => within.getByRole("button", { name: /^Khám răng/ }).first();
  for (const [section, within] of [
    ["Lịch tháng", "complementary"],
    ["Sự kiện", "main"],
  ] as const) {
    await goTo(page, section);
    // Only a focus by keyboard shows the ring.
    await page.keyboard.press("Tab");
    for (const min of await room(row(page.getByRole(within)))) expect(min, section).toBeGreaterThanOrEqual(1);
  }
});

test("a draft survives bad input, Esc and the tray icon, and a Google link survives the draft", async () => {
  const { app, page } = await openHub();
  const event = await app.call<CalendarEvent>("save_event", {
    event: anEvent({ title: "Họp", start_date: "2025-03-12" }),
  });
  app.broadcast("hub-navigate", `events?id=${event.id}`);
  const form = dialog(page, "Sửa sự kiện");
  await field(form, "Tên sự kiện").fill("Họp nhóm");
  await field(form, "Ngày").fill("31/02/2025");
  await page.keyboard.press("Enter");
  await expectText(form.getByRole("alert"), "ngày có thật");

  await page.keyboard.press("Escape");
  await button(page, "Sửa tiếp").click();
  app.broadcast("hub-navigate", "home");
  await expectText(form, "Bạn đang nhập dở");
  await app.call("save_event", { event: { ...event, google_event_id: "g1" } });

  await button(form, "Chọn ngày trên lịch").click();
  for (const key of ["ArrowDown", "Enter"]) await page.keyboard.press(key);
  await save(form);
  expect(await storedEvents(app)).toMatchObject([
    { title: "Họp nhóm", start_date: "2025-03-19", google_event_id: "g1" },
  ]);
});

test("occurrences are ticked off one by one; events are found without diacritics and deleted after a question", async () => {
  const { app, page } = await openHub({}, async (app) => {
    await app.call("save_event", {
      event: anEvent({ title: "Đón con", start_date: "2025-03-12", recurrence_type: "weekly" }),
    });
    for (let index = 0; index < 200; index++) {
      await app.call("save_event", { event: anEvent({ title: `Việc ${index}`, start_date: "2024-01-01" }) });
    }
  });
  await goTo(page, "Sự kiện");
  await page.getByRole("checkbox", { name: "Đã xong: Đón con" }).nth(1).click();
  await expect
    .poll(() => app.call("list_occurrences", { fromDate: "2025-03-01", toDate: "2025-03-31" }))
    .toMatchObject([{ is_done: false }, { is_done: true }, { is_done: false }]);

  await page.getByRole("radio", { name: "Tất cả" }).click();
  const rows = page.getByRole("list", { name: "Tất cả sự kiện" }).getByRole("listitem");
  await rows.first().waitFor();
  expect(await rows.count()).toBeLessThan(30);
  await rows.first().hover();
  await page.mouse.wheel(0, 20_000);
  await expectText(rows, "Đón con");

  await field(page, "Tìm sự kiện").fill("don CON");
  await expect.poll(() => rows.count()).toBe(1);
  await button(page, "Xóa Đón con").click();
  expect(await storedEvents(app)).toHaveLength(201);
  await button(dialog(page, "Xóa sự kiện?"), "Xóa").click();
  await expectText(page.getByRole("main"), "Không có kết quả");
  expect(await storedEvents(app)).toHaveLength(200);
});

test("every event is listed by its date and time, whatever order it was written in", async () => {
  // Saved in neither order, with a lunar date, a time and an all-day event on one day.
  const events = [
    { title: "Họp tổng kết", start_date: "2027-03-10" },
    { title: "Khám răng", start_date: "2027-01-20", event_time: "14:30" },
    { title: "Giỗ ông", start_date: "2026-12-01", calendar_type: "lunar" as const },
    { title: "Đi chợ", start_date: "2027-01-20", event_time: "08:00" },
    { title: "Sinh nhật Lan", start_date: "2027-01-15", is_all_day: true, event_time: "00:00" },
  ];
  const { page } = await openHub({}, async (app) => {
    for (const fields of events) await app.call("save_event", { event: anEvent(fields) });
  });
  await goTo(page, "Sự kiện");
  await page.getByRole("radio", { name: "Tất cả" }).click();
  const rows = page.getByRole("list", { name: "Tất cả sự kiện" }).getByRole("listitem");
  await expect.poll(() => rows.count()).toBe(events.length);
  expect(await rows.locator(".list-row-title").allInnerTexts()).toEqual([
    "Giỗ ông",
    "Sinh nhật Lan",
    "Đi chợ",
    "Khám răng",
    "Họp tổng kết",
  ]);
});
