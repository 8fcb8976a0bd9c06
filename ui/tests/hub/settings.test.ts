import type { Page } from "playwright-core";
import { expect, test } from "vitest";
import type { WidgetConfig } from "../../src/api/widgets";
import { expectAccessible, expectText, screenshot } from "../support/inspect";
import { standIn } from "../support/servers";
import { button, dialog, goTo, openHub } from "./hub";

const UPDATES = "https://updates.orvane.invalid";

const themeOf = (page: Page) => expect.poll(() => page.locator("html").getAttribute("data-theme"));

test("the welcome comes once", async () => {
  const { app, page } = await openHub({ settings: { onboarding_completed: false } });
  const welcome = dialog(page, "Chào mừng bạn đến với Orvane Pro");
  await welcome.getByRole("radio", { name: "Ngọc trai" }).click();
  await themeOf(page).toBe("pearl");
  await screenshot(page, "hub-welcome");
  await expectAccessible(page);
  await button(welcome, "Bắt đầu").click();
  await expect
    .poll(() => app.call("get_settings"))
    .toMatchObject({ onboarding_completed: true, theme_preset: "pearl" });
  await page.reload();
  await page.getByRole("grid").waitFor();
  expect(await welcome.count()).toBe(0);
});

test("a theme is previewed in every window and stored only when chosen, beside keys that the page does not know", async () => {
  const { app, page } = await openHub({ settings: { theme_preset: "graphite", from_the_future: [1] } });
  const widget = await app.open("widget/clock-digital", { width: 224, height: 108 });
  await goTo(page, "Cài đặt");

  await page.getByRole("radio", { name: "Sương lá" }).hover();
  await themeOf(widget).toBe("sage-mist");
  await page.mouse.move(0, 0);
  await themeOf(widget).toBe("graphite");

  await page.getByRole("radio", { name: "Hoa đào" }).hover();
  await themeOf(widget).toBe("frosted-light");
  await page.evaluate(() => dispatchEvent(new Event("blur")));
  await themeOf(widget).toBe("graphite");

  await page.getByRole("radio", { name: "Cát ấm" }).click();
  await page.getByRole("radio", { name: "Nhẹ" }).click();
  await expect
    .poll(() => app.call("get_settings"))
    .toMatchObject({ theme_preset: "warm-sand", render_mode: "lite", from_the_future: [1] });
  await themeOf(widget).toBe("warm-sand");
});

test("the global widget options apply when asked, and not again with every later save", async () => {
  const { app, page } = await openHub();
  const widgets = () => app.call<WidgetConfig[]>("list_widgets");
  const layers = async () => new Set((await widgets()).map((widget) => widget.z_mode));
  await goTo(page, "Cài đặt");
  await page.getByRole("radio", { name: "Trên cùng" }).click();
  await button(page, "Áp dụng cho mọi widget").click();
  await expect.poll(layers).toEqual(new Set(["topmost"]));

  await app.call("update_widget", { config: { ...(await widgets())[0], z_mode: "desktop" } });
  await page.getByRole("radio", { name: "Tiếng Anh" }).click();
  await expect.poll(() => app.call("get_settings")).toMatchObject({ quotation_lang: "en" });
  expect(await layers()).toEqual(new Set(["topmost", "desktop"]));
});

test("the global widget options open with what a new widget has, not with one widget's own", async () => {
  const { page } = await openHub({}, async (app) => {
    const [first] = await app.call<WidgetConfig[]>("list_widgets");
    await app.call("update_widget", { config: { ...first, z_mode: "topmost", locked: true, opacity: 0.9 } });
  });
  await goTo(page, "Cài đặt");
  await button(page, "Áp dụng cho mọi widget").waitFor();
  expect(await page.getByRole("radio", { name: "Trên nền" }).isChecked()).toBe(true);
  expect(await page.getByRole("switch", { name: "Khóa vị trí" }).getAttribute("aria-checked")).toBe("false");
  expect(await page.getByRole("slider", { name: "Độ đậm của nền" }).inputValue()).toBe("0.62");
});

test("the start-up switch names Windows where the core runs on it", async () => {
  const { page } = await openHub();
  await goTo(page, "Cài đặt");
  await page.getByRole("switch", { name: "Khởi động cùng Windows" }).waitFor();
});

test("the update check shows the server's failure, then the new version", async () => {
  let reply: unknown = 503;
  const { app, page } = await openHub({ reroute: { [UPDATES]: await standIn(() => reply) } });
  await goTo(page, "Cài đặt");
  await button(page, "Kiểm tra cập nhật").click();
  await expectText(page.getByRole("alert"), "mã lỗi HTTP 503");

  reply = { version: "v9.0.0", notes: "Nhanh hơn", download_url: `${UPDATES}/setup.exe` };
  await button(page, "Kiểm tra cập nhật").click();
  await expectText(page.getByRole("main"), /9\.0\.0\s+Nhanh hơn/);
  await button(page, "Tải bản mới").click();
  await expect.poll(() => app.core.opened).toEqual([`${UPDATES}/setup.exe`]);
});
