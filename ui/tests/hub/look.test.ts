import { expect, test } from "vitest";
import type { CalendarEvent } from "../../src/api/events";
import type { App } from "../support/app";
import { expectAccessible, screenshot } from "../support/inspect";
import { anEvent } from "../support/records";
import { button, openHub } from "./hub";

const EVENTS: [string, string, Partial<CalendarEvent>][] = [
  ["Giao ban đầu tuần", "2025-03-03", { recurrence_type: "weekly", icon_key: "meeting", color: "#818cf8" }],
  [
    "Khám răng cho bé Bống",
    "2025-03-12",
    { event_time: "15:30", icon_key: "health", color: "#34d399", location: "Phố Huế" },
  ],
  ["Họp dự án", "2025-03-12", { meeting_url: "https://example.com/hop", alert_enabled: true }],
  ["Giỗ bà ngoại", "2025-02-21", { calendar_type: "lunar", is_all_day: true, icon_key: "memorial", color: "#fb923c" }],
  ["Sinh nhật mẹ", "2025-03-20", { recurrence_type: "yearly", icon_key: "birthday", color: "#fb7185" }],
  ["Đi Đà Lạt", "2025-03-28", { end_date: "2025-03-30", is_all_day: true, icon_key: "travel", color: "#fbbf24" }],
];

async function furnish(app: App) {
  for (const [title, start_date, fields] of EVENTS)
    await app.call("save_event", { event: anEvent({ title, start_date, ...fields }) });
  await app.call("save_contact_group", { group: { id: "family", name: "Gia đình" } });
  const contact = {
    id: "",
    name: "Nguyễn Thị Ánh",
    email: "anh@example.com",
    phone: "0912 345 678",
    group_id: "family",
  };
  await app.call("save_contact", { contact });
}

test.each([
  ["pearl", 1220, 790],
  ["midnight", 1220, 790],
  ["crystal", 920, 620],
  ["lacquer", 920, 620],
])("every section is accessible and fits the window in %s at %i × %i", async (theme_preset, width, height) => {
  const { page } = await openHub({ settings: { theme_preset, render_mode: "full" } }, furnish);
  await page.setViewportSize({ width, height });

  async function inspect(name: string) {
    await expect.poll(() => page.locator(".state-loading, [aria-busy=true]").count()).toBe(0);
    await expectAccessible(page);
    await screenshot(page, `hub-${theme_preset}-${name}`);
    const tooWide = await page
      .locator("main, .section-body, .card, .dialog-body")
      .evaluateAll((boxes) => boxes.filter((box) => box.scrollWidth > box.clientWidth + 1).map((box) => box.className));
    expect(tooWide, name).toEqual([]);
  }

  await button(page, "Thêm sự kiện").click();
  await inspect("editor");
  await page.keyboard.press("Escape");
  for (const [index, link] of (await page.getByRole("navigation").getByRole("button").all()).entries()) {
    await link.click();
    await inspect(String(index).padStart(2, "0"));
  }
});
