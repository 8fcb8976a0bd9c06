import { join } from "node:path";
import { expect, test } from "vitest";
import { choose, expectAccessible, expectText, screenshot } from "../support/inspect";
import { button, day, dialog, field, goTo, openHub, save } from "./hub";

test("good days come with their reasons, and dates convert both ways", async () => {
  const { page } = await openHub();
  await goTo(page, "Ngày tốt");
  await button(page, "Tháng trước").click();
  await page.getByRole("radio", { name: "Khai trương" }).click();
  await expectText(page.getByRole("listitem").first(), /12\/02\/2025.*Trực Khai hợp việc này.*100 điểm/s);

  const converter = page.getByRole("region", { name: "Đổi ngày" });
  await field(converter, "Ngày dương lịch").fill("25/07/2025");
  await expectText(converter, "Mùng 1 tháng Sáu nhuận");
  await converter.getByRole("radio", { name: "Âm → Dương" }).click();
  await expectText(converter, "25/07/2025");
  await field(converter, "Ngày âm lịch").fill("30/02/2025");
  await expectText(converter, "Ngày âm lịch hoặc tháng nhuận không tồn tại trong năm này");
  await converter.getByRole("switch").click();
  await expectText(converter, /28\/03\/2025.*chỉ có 29 ngày/s);
});

test("a countdown to a lunar day is previewed as it is typed", async () => {
  const { app, page } = await openHub();
  await goTo(page, "Đếm ngược");
  await button(page, "Thêm đếm ngược").click();
  const form = dialog(page, "Đếm ngược mới");
  await field(form, "Tiêu đề").fill("Trung thu");
  await form.getByRole("radio", { name: "Âm lịch" }).click();
  await expectText(form, "12/04/2025 dương lịch");
  await field(form, "Ngày").fill("15/08/2025");
  await expectText(form.getByRole("group", { name: "Xem trước" }), /Trung thu.*207.*06\/10\/2025/s);
  await form.locator("input[type=file]").setInputFiles(join(import.meta.dirname, "../../public/brand-logo.png"));
  await button(form, "Bỏ ảnh nền").waitFor();
  await screenshot(page, "hub-countdown-editor");
  await expectAccessible(page);
  await save(form);
  expect(await app.call("list_countdowns")).toContainEqual(
    expect.objectContaining({
      is_lunar: true,
      target_date: "2025-08-15",
      bg_image: expect.stringMatching(/^data:image/),
    }),
  );
});

test.each(["pearl", "midnight"])("the card's opacity and the widget's are named apart, in %s", async (theme) => {
  const { app, page } = await openHub({ settings: { theme_preset: theme } });
  await goTo(page, "Đếm ngược");
  await button(page, "Thêm đếm ngược").click();
  const form = dialog(page, "Đếm ngược mới");
  await field(form, "Tiêu đề").fill("Sinh nhật mẹ");
  await form.getByRole("radio", { name: "Hồng" }).click();
  await form.getByRole("slider", { name: "Độ đậm của thẻ" }).fill("0.2");
  await screenshot(page, `hub-countdown-editor-faint-${theme}`);
  await save(form);

  await app.call("open_hub_section", { tab: "widgets?id=countdown" });
  const settings = dialog(page, "Đếm ngược");
  const behind = settings.getByRole("slider", { name: "Độ tối phía sau thẻ" });
  expect(await behind.getAttribute("aria-describedby")).toBeTruthy();
  await expectText(settings, "Màu nền và độ đậm của thẻ được chỉnh trong mục Đếm ngược.");
  expect(await page.getByRole("slider", { name: "Độ đậm của nền" }).count()).toBe(0);
  await screenshot(page, `hub-widget-countdown-${theme}`);
  await expectAccessible(page);
});

test("a lunar holiday of one's own shows on the calendar", async () => {
  const { page } = await openHub();
  await goTo(page, "Ngày lễ");
  await button(page, "Thêm ngày lễ").click();
  const form = dialog(page, "Ngày lễ mới");
  await field(form, "Tên ngày lễ").fill("Hội làng");
  await choose(field(form, "Theo"), "Âm lịch");
  await field(form, "Ngày/tháng").fill("30/2");
  await screenshot(page, "hub-holiday-editor");
  await save(form);
  await expectText(page.getByRole("listitem"), /Hội làng\s+Thứ sáu, 28\/03\/2025 · 30\/02 âm lịch/);
  await goTo(page, "Lịch tháng");
  await expectText(day(page, "2025-03-28"), "Hội làng");
});

test("a quotation is added and switched off", async () => {
  const { app, page } = await openHub();
  await goTo(page, "Danh ngôn");
  await button(page, "Thêm danh ngôn").click();
  const form = dialog(page, "Danh ngôn mới");
  await field(form, "Nội dung").fill("Well begun");
  await choose(field(form, "Ngôn ngữ"), "Tiếng Anh");
  await save(form);
  await page.getByRole("switch", { name: "Bật: Well begun", exact: true }).click();
  await expect
    .poll(async () => (await app.call<object[]>("list_quotations", { lang: "en" }))[0])
    .toMatchObject({ content: "Well begun", active: false, is_custom: true });
});

test("contacts sort as Vietnamese, and deleting their group warns that they go with it", async () => {
  const { app, page } = await openHub();
  await goTo(page, "Danh bạ");
  await button(page, "Thêm nhóm").click();
  await field(page, "Tên nhóm").fill("Gia đình");
  await save(dialog(page, "Nhóm mới"));
  await page.getByRole("button", { name: /^Gia đình/ }).click();
  for (const name of ["Yến", "Ánh"]) {
    await button(page, "Thêm liên hệ").click();
    await field(page, "Họ tên").fill(name);
    await save(dialog(page, "Liên hệ mới"));
  }
  await expectText(page.getByRole("list", { name: "Liên hệ" }), /Ánh.*Yến/s);

  await button(page, "Sửa nhóm Gia đình").click();
  await button(dialog(page, "Sửa nhóm"), "Xóa").click();
  const question = dialog(page, "Xóa nhóm?");
  await expectText(question, "2 liên hệ trong nhóm cũng bị xóa");
  await button(question, "Xóa").click();
  await expectText(page.getByRole("main"), "Danh bạ của bạn còn trống");
  expect(await app.call("list_contacts")).toEqual([]);
});
