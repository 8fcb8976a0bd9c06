import { expect, test } from "vitest";
import { expectText } from "../support/inspect";
import { anEvent } from "../support/records";
import { button, day, dialog, field, openHub } from "./hub";

test("the month is read and worked by keyboard alone", async () => {
  const { page } = await openHub({}, async (app) => {
    for (const title of ["Một", "Hai", "Ba", "Bốn", "Năm", "Sáu"]) {
      await app.call("save_event", { event: anEvent({ title, start_date: "2025-01-30" }) });
    }
  });
  const panel = page.getByRole("complementary");
  const focused = () => page.evaluate(() => (document.activeElement as HTMLElement).dataset.date);
  expect(await page.getByRole("grid").locator("[tabindex='0']").count()).toBe(1);

  await day(page, "2025-03-12").focus();
  for (const key of ["PageUp", "ArrowUp", "ArrowUp"]) await page.keyboard.press(key);
  await expect.poll(focused).toBe("2025-01-29");
  for (const text of [
    "Mùng 1 tháng Giêng năm Ất Tỵ",
    "Mùng 1 Tết Nguyên Đán",
    "Tư Mệnh Hoàng Đạo",
    "Trực Thu",
    "Đại An",
    // The day widget's words for the same lists.
    /Nên: \S[\s\S]*Kỵ: \S/,
  ]) {
    await expectText(panel, text);
  }
  await expectText(day(page, "2025-01-29"), "1/1");
  await expectText(day(page, "2025-02-03"), "Lập xuân");
  await expectText(day(page, "2025-01-30"), /\+\d$/);

  await page.keyboard.press("ArrowRight");
  await page.keyboard.press("Enter");
  const opened = dialog(page, "Thứ năm, 30/01/2025");
  await expect.poll(() => opened.getByRole("listitem").count()).toBe(6);

  // Esc takes off one layer at a time and hands the focus back.
  await page.keyboard.press("Enter");
  await dialog(page, "Sự kiện mới").waitFor();
  await page.keyboard.press("Escape");
  await dialog(page, "Sự kiện mới").waitFor({ state: "detached" });
  expect(await opened.isVisible()).toBe(true);
  await page.keyboard.press("Escape");
  await expect.poll(focused).toBe("2025-01-30");
});

test("any month from 1800 to 2200 is reached, and none beyond", async () => {
  const { app, page } = await openHub();
  await button(page, "Tháng 3, 2025").click();
  await field(page, "Năm").fill("1800");
  await button(page, "Tháng 1").click();
  await day(page, "1800-01-01").click();
  await page.keyboard.press("ArrowLeft");
  await expectText(page.getByRole("complementary"), "Kỷ Mùi");
  expect(await day(page, "1800-01-01").getAttribute("aria-selected")).toBe("true");
  expect(await button(page, "Tháng trước").isDisabled()).toBe(true);

  app.broadcast("hub-navigate", "home?date=2200-12-31");
  await day(page, "2200-12-31").waitFor();
  expect(await button(page, "Tháng sau").isDisabled()).toBe(true);

  app.broadcast("hub-navigate", "home?date=2025-07-25");
  await expectText(day(page, "2025-07-25"), "1/6N");
});

test("a month that was fetched ahead still shows an event added since", async () => {
  const { app, page } = await openHub();
  await button(page, "Tháng sau").click();
  await expect
    .poll(() => app.callsOf(page, "list_occurrences"))
    .toContainEqual({ fromDate: "2025-04-28", toDate: "2025-06-08" });
  await app.call("save_event", { event: anEvent({ title: "Tổng kết", start_date: "2025-05-01" }) });
  await expectText(day(page, "2025-05-01"), "Tổng kết");
  await button(page, "Tháng sau").click();
  await page.locator("[aria-label='Tháng 5, 2025'][aria-busy=false]").waitFor();
  await expectText(day(page, "2025-05-01"), "Tổng kết");
});

test("today turns over at midnight, also after sleep", async () => {
  const { page } = await openHub();
  await page.clock.setSystemTime(new Date("2025-04-01T00:00:10"));
  await page.clock.runFor(60_000);
  await expect
    .poll(() => page.locator("[aria-current=date][aria-selected=true]").getAttribute("data-date"))
    .toBe("2025-04-01");
  await expectText(page.getByRole("region", { name: "Sắp tới" }), "Giỗ Tổ Hùng Vương");
});

test("a month turned back to is not asked for again, yet shows what changed while it was away", async () => {
  const { app, page } = await openHub();
  const march = { fromDate: "2025-02-24", toDate: "2025-04-06" };
  const asked = () => app.callsOf(page, "list_occurrences").filter((args) => args.fromDate === march.fromDate);
  await button(page, "Tháng sau").click();
  await page.locator("[aria-label='Tháng 4, 2025'][aria-busy=false]").waitFor();
  await button(page, "Tháng trước").click();
  await page.locator("[aria-label='Tháng 3, 2025'][aria-busy=false]").waitFor();
  expect(asked()).toEqual([march]);

  await app.call("save_event", { event: anEvent({ title: "Tổng kết", start_date: "2025-04-20" }) });
  await expect.poll(asked).toHaveLength(2);
  await button(page, "Tháng sau").click();
  await expectText(day(page, "2025-04-20"), "Tổng kết");
});

test("the whole almanac of a day is reached by the wheel and by End, uncut, in the smallest hub", async () => {
  const { page } = await openHub({}, (app) =>
    app.call("save_event", { event: anEvent({ title: "Họp tổ", start_date: "2025-03-12" }) }),
  );
  await page.setViewportSize({ width: 920, height: 620 });
  const details = page.getByRole("group", { name: "Chi tiết ngày" });
  await expectText(details, "Tuần trong năm");
  const cut = () =>
    details.evaluate((box) =>
      [...box.querySelectorAll("section")]
        .filter((section) => section.scrollHeight > section.clientHeight + 1)
        .map((section) => section.firstElementChild?.textContent),
    );
  /** Whether the last line of the almanac is in sight and not covered. */
  const lastLineShown = () =>
    details.evaluate((box) => {
      const line = [...box.querySelectorAll("section:last-child p")].at(-1) as HTMLElement;
      const { left, top, bottom, width } = line.getBoundingClientRect();
      const shown = box.getBoundingClientRect();
      return (
        top >= shown.top && bottom <= shown.bottom && document.elementFromPoint(left + width / 2, top + 2) === line
      );
    });
  expect(await cut()).toEqual([]);
  expect(await lastLineShown()).toBe(false);

  const { x, y, width, height } = (await details.boundingBox()) ?? { x: 0, y: 0, width: 0, height: 0 };
  await page.mouse.move(x + width / 2, y + height / 2);
  for (let turn = 0; turn < 30 && !(await lastLineShown()); turn++) await page.mouse.wheel(0, 200);
  expect(await lastLineShown()).toBe(true);

  await details.focus();
  await page.keyboard.press("Home");
  await expect.poll(lastLineShown).toBe(false);
  await page.keyboard.press("End");
  await expect.poll(lastLineShown).toBe(true);
  expect(await cut()).toEqual([]);
});
