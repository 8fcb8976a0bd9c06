import { expect, test } from "vitest";
import { expectAccessible, screenshot } from "../support/inspect";
import { button, dialog, openHub } from "./hub";

// The choices of "Lặp lại", in order: Không lặp lại, Hàng ngày, Hàng tuần, Hàng tháng, Hàng năm, Thứ hai đến thứ sáu,
// Thứ hai đến thứ bảy, Những ngày cuối tháng, Tự chọn tháng, thứ, ngày.
const CASES: [keys: string[], shown: string, open: boolean][] = [
  [["ArrowDown"], "Hàng ngày", false],
  [["ArrowDown", "ArrowDown", "ArrowUp"], "Hàng ngày", false],
  [["ArrowUp"], "Không lặp lại", false],
  [["End"], "Tự chọn tháng, thứ, ngày", false],
  [["End", "Home"], "Không lặp lại", false],
  [["h"], "Hàng ngày", false],
  [["h", "h", "h"], "Hàng tháng", false],
  [["t", "h", "u", " ", "h", "a", "i", " ", "d", "e", "n", " ", "t", "h", "u", " ", "b"], "Thứ hai đến thứ bảy", false],
  [["Enter"], "Không lặp lại", true],
  [["Enter", "ArrowDown", "ArrowDown", "Enter"], "Hàng tuần", false],
  [[" ", "End", " "], "Tự chọn tháng, thứ, ngày", false],
  [["Alt+ArrowDown", "n", "Alt+ArrowUp"], "Những ngày cuối tháng", false],
  [["Enter", "End", "Home", "ArrowDown", "Escape"], "Không lặp lại", false],
  [["Enter", "End", "Tab"], "Không lặp lại", false],
  [["Enter", "h", "h", "Enter"], "Hàng tuần", false],
];

test("the list box answers the keys of a drop-down, inside a dialog", async () => {
  const { page } = await openHub();
  const list = page.getByRole("listbox");
  for (const [keys, shown, open] of CASES) {
    await button(page, "Thêm sự kiện").click();
    const box = dialog(page, "Sự kiện mới").getByRole("combobox", { name: "Lặp lại" });
    await box.focus();
    for (const key of keys) await page.keyboard.press(key);
    const name = keys.join(" ");
    expect(await box.innerText(), name).toBe(shown);
    expect(await list.count(), name).toBe(open ? 1 : 0);
    expect(await box.getAttribute("aria-expanded"), name).toBe(String(open));
    if (open) {
      const active = await list.getAttribute("aria-activedescendant");
      expect(await page.locator(`[id="${active}"]`).getAttribute("aria-selected"), name).toBe("true");
      await expectAccessible(page);
      await page.keyboard.press("Escape");
    }
    expect(await box.evaluate((element) => element === document.activeElement), name).toBe(true);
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
  await box.click();
  await screenshot(page, "list-box-open");
  const shown = await page.getByRole("listbox").boundingBox();
  const under = await box.boundingBox();
  expect(shown && under && shown.y + shown.height <= under.y).toBe(true);
  expect(shown && shown.y >= 0).toBe(true);
  await page.getByRole("option", { name: "Hàng năm" }).click();
  expect(await box.innerText()).toBe("Hàng năm");
});
