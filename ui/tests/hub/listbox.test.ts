import type { Page } from "playwright-core";
import { expect, test } from "vitest";
import { blankCountdown } from "../../src/windows/hub/countdowns/CountdownEditor";
import type { App } from "../support/app";
import { choose, expectAccessible, screenshot } from "../support/inspect";
import { button, dialog, openHub } from "./hub";

// The choices of "Lặp lại", in order: Không lặp lại, Hàng ngày, Hàng tuần, Hàng tháng, Hàng năm, Thứ hai đến thứ sáu,
// Thứ hai đến thứ bảy, Những ngày cuối tháng, Tự chọn tháng, thứ, ngày.
// With the control that has the focus at the end, when that is not the box: Tab goes on as from the closed box.
const CASES: [keys: string[], shown: string, open: boolean, focused?: string][] = [
  [["ArrowDown"], "Hàng ngày", false],
  [["ArrowDown", "ArrowDown", "ArrowUp"], "Hàng ngày", false],
  [["ArrowUp"], "Không lặp lại", false],
  [["End"], "Tự chọn tháng, thứ, ngày", false],
  [["End", "Home"], "Không lặp lại", false],
  [["h"], "Hàng ngày", false],
  [["h", "h", "h"], "Hàng tháng", false],
  [["t", "h", "u", " ", "h", "a", "i", " ", "d", "e", "n", " ", "t", "h", "u", " ", "b"], "Thứ hai đến thứ bảy", false],
  [["Enter"], "Không lặp lại", true],
  [["Enter", "ArrowDown", "ArrowDown"], "Không lặp lại", true],
  [["Enter", "ArrowDown", "ArrowDown", "Enter"], "Hàng tuần", false],
  [[" ", "End", " "], "Tự chọn tháng, thứ, ngày", false],
  [["Alt+ArrowDown", "n", "Alt+ArrowUp"], "Những ngày cuối tháng", false],
  [["Enter", "End", "Home", "ArrowDown", "Escape"], "Không lặp lại", false],
  [["Tab"], "Không lặp lại", false, "Nhắc nhở"],
  [["Enter", "End", "Tab"], "Tự chọn tháng, thứ, ngày", false, "Nhắc nhở"],
  [["Shift+Tab"], "Không lặp lại", false, "Kéo dài (phút)"],
  [["Enter", "ArrowDown", "Shift+Tab"], "Hàng ngày", false, "Kéo dài (phút)"],
  [["Enter", "h", "h", "Enter"], "Hàng tuần", false],
];

test("the list box answers the keys of a drop-down, inside a dialog", async () => {
  const { page } = await openHub({ settings: { theme_preset: "pearl" } });
  const list = page.getByRole("listbox");
  for (const [keys, shown, open, focused] of CASES) {
    await button(page, "Thêm sự kiện").click();
    const form = dialog(page, "Sự kiện mới");
    const box = form.getByRole("combobox", { name: "Lặp lại" });
    await box.focus();
    for (const key of keys) await page.keyboard.press(key);
    const name = keys.join(" ");
    expect(await box.innerText(), name).toBe(shown);
    expect(await list.count(), name).toBe(open ? 1 : 0);
    expect(await box.getAttribute("aria-expanded"), name).toBe(String(open));
    if (open) {
      // The option under the cursor is the selected one, as a screen reader reads it.
      const active = await list.getAttribute("aria-activedescendant");
      expect(await list.locator("[aria-selected=true]").evaluateAll((options) => options.map(({ id }) => id))).toEqual([
        active,
      ]);
      await expectAccessible(page);
      if (keys.length > 1) await screenshot(page, "list-box-highlighted");
      await page.keyboard.press("Escape");
    }
    const expected = focused ? form.getByLabel(focused, { exact: true }) : box;
    expect(await expected.evaluate((element) => element === document.activeElement), name).toBe(true);
    await page.keyboard.press("Escape");
    if (shown !== "Không lặp lại") await button(dialog(page, "Bỏ các thay đổi?"), "Bỏ thay đổi").click();
    await dialog(page, "Sự kiện mới").waitFor({ state: "detached" });
  }
});

test("the list box opens upwards near the window's bottom, and takes a click", async () => {
  const { page } = await openHub({ settings: { theme_preset: "midnight" } });
  await page.setViewportSize({ width: 900, height: 430 });
  await button(page, "Thêm sự kiện").click();
  const box = dialog(page, "Sự kiện mới").getByRole("combobox", { name: "Lặp lại" });
  await box.evaluate((element) => element.scrollIntoView({ block: "end" }));
  // As a select's, the label only points at the box.
  await dialog(page, "Sự kiện mới").getByText("Lặp lại", { exact: true }).click();
  expect(await box.evaluate((element) => element === document.activeElement)).toBe(true);
  expect(await page.getByRole("listbox").count()).toBe(0);
  await box.click();
  await screenshot(page, "list-box-open");
  const shown = await page.getByRole("listbox").boundingBox();
  const under = await box.boundingBox();
  expect(shown && under && shown.y + shown.height <= under.y).toBe(true);
  expect(shown && shown.y >= 0).toBe(true);
  await page.getByRole("option", { name: "Hàng năm" }).click();
  expect(await box.innerText()).toBe("Hàng năm");
});

/** The element that has the focus, named as a test finds it. */
const focused = (page: Page) =>
  page.evaluate(() => {
    const element = document.activeElement as HTMLElement | null;
    return element?.id || element?.outerHTML.slice(0, 80) || "";
  });

// How each engine reports the key: WebKitGTK names Shift+Tab "Unidentified", which only a script can send here.
const TABS: [name: string, native: string, press: (page: Page) => Promise<unknown>][] = [
  ["Tab", "Tab", (page) => page.keyboard.press("Tab")],
  ["Shift+Tab", "Shift+Tab", (page) => page.keyboard.press("Shift+Tab")],
  [
    "Shift+Tab of WebKitGTK",
    "Shift+Tab",
    (page) =>
      page.evaluate(() => {
        const init = { key: "Unidentified", code: "Tab", shiftKey: true, bubbles: true, cancelable: true };
        document.activeElement?.dispatchEvent(new KeyboardEvent("keydown", init));
      }),
  ],
];

// Each list box of a dialog: Tab and Shift+Tab in its open list take the highlighted option and go on as from the
// closed box, and leave no list behind that holds the keys; Esc closes the open list only.
const BOXES: [dialog: string, box: string, open: (app: App, page: Page) => Promise<unknown>][] = [
  ["Sự kiện mới", "Lặp lại", (_, page) => button(page, "Thêm sự kiện").click()],
  ["Sự kiện mới", "Nhắc nhở", (_, page) => button(page, "Thêm sự kiện").click()],
  ["Đếm ngược", "Đếm ngược đến", (app) => app.call("open_hub_section", { tab: "widgets?id=countdown" })],
];

test.each(BOXES)(
  "in %s, %s goes on from its open list both ways, and Esc closes the list alone",
  async (name, label, open) => {
    const { app, page } = await openHub({}, (app) =>
      app.call("save_countdown", { countdown: { ...blankCountdown("2025-03-12"), title: "Sinh nhật mẹ" } }),
    );
    await open(app, page);
    const form = dialog(page, name);
    const box = form.getByRole("combobox", { name: label, exact: true });
    const list = page.getByRole("listbox");
    const first = await box.innerText();
    for (const [key, native, press] of TABS) {
      await box.focus();
      const chosen = await box.innerText();
      await page.keyboard.press("Enter");
      await page.keyboard.press("End");
      if ((await list.locator("[aria-selected=true]").innerText()) === chosen) await page.keyboard.press("Home");
      const highlighted = await list.locator("[aria-selected=true]").innerText();
      await press(page);
      expect(await list.count(), key).toBe(0);
      expect(await page.locator("dialog[open]").count(), key).toBe(1);
      // A widget's option is stored before the box shows it.
      await expect.poll(() => box.innerText(), { message: key }).toBe(highlighted);
      // The option taken may bring fields of its own, which Tab then reaches as from the closed box.
      const reached = await focused(page);
      await box.focus();
      await page.keyboard.press(native);
      expect(reached, key).toBe(await focused(page));
      expect(reached, key).not.toBe(await box.evaluate(({ id }) => id));
    }
    // Back to where it began, so that leaving asks nothing.
    if (first !== (await box.innerText())) await choose(box, first);
    await box.focus();
    await page.keyboard.press("Enter");
    await page.keyboard.press("ArrowDown");
    await page.keyboard.press("Escape");
    expect(await list.count()).toBe(0);
    expect(await box.innerText()).toBe(first);
    expect(await box.evaluate((element) => element === document.activeElement)).toBe(true);
    await page.keyboard.press("Escape");
    await form.waitFor({ state: "detached" });
    expect(await dialog(page, "Bỏ các thay đổi?").count()).toBe(0);
  },
);
