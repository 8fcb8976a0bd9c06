import type { Page } from "playwright-core";
import { expect, test } from "vitest";
import type { CountdownItem } from "../src/api/countdowns";
import { isoOf } from "../src/lib/dates";
import { blankCountdown } from "../src/windows/hub/countdowns/CountdownEditor";
import { LOOKS } from "../src/windows/hub/countdowns/CountdownLook";
import { startApp } from "./support/app";
import { addNote, openNote, openWidget, storedWidget } from "./support/desktop";
import { expectAccessible, screenshot } from "./support/inspect";
import { anEvent } from "./support/records";

/**
 * The lowest contrast of the widget's text against what shows behind each letter: the pane, as its styles lay it on,
 * over a white and over a black wallpaper, and any coat of the boxes between. A rim around the letters does not count.
 */
const lowestTextContrast = (page: Page) =>
  page.evaluate(() => {
    const channels = (color: string) => (color.match(/[\d.]+/g) ?? []).map(Number);
    const linear = (value: number) =>
      value / 255 <= 0.03928 ? value / 255 / 12.92 : ((value / 255 + 0.055) / 1.055) ** 2.4;
    const luminance = ([r = 0, g = 0, b = 0]: number[]) => 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
    const over = (color: string, under: number[]) => {
      const [r = 0, g = 0, b = 0, alpha = 1] = channels(color);
      return [r, g, b].map((value, index) => value * alpha + (under[index] ?? 0) * (1 - alpha));
    };
    const pane = getComputedStyle(document.querySelector(".widget") as Element);
    // A pane without a gradient, such as the countdown's, leaves the colours to the boxes inside it.
    const stops = pane.backgroundImage.match(/rgba?\([^)]*\)/g) ?? ["rgba(0, 0, 0, 0)"];
    const grounds = [
      [255, 255, 255],
      [0, 0, 0],
    ].flatMap((wallpaper) => stops.map((stop) => over(stop, over(pane.backgroundColor, wallpaper))));
    let lowest = { ratio: Infinity, text: "" };
    for (const element of document.querySelectorAll<HTMLElement>(".widget-face *")) {
      if (![...element.childNodes].some((node) => node.nodeType === Node.TEXT_NODE && node.textContent?.trim()))
        continue;
      const { width, height } = element.getBoundingClientRect();
      if (width <= 1 || height <= 1) continue;
      // The coats of the boxes around the text, the innermost last; a solid one, such as today's mark, hides the pane.
      const coats: string[] = [];
      for (let box: Element | null = element; box?.matches(".widget-face *"); box = box.parentElement) {
        const fill = getComputedStyle(box).backgroundColor;
        if (channels(fill)[3] !== 0) coats.unshift(fill);
        if (channels(fill).length === 3) break;
      }
      for (const ground of grounds) {
        const behind = coats.reduce((under, coat) => over(coat, under), ground);
        const text = over(getComputedStyle(element).color, behind);
        const [light, dark] = [luminance(text), luminance(behind)].sort((x, y) => y - x) as [number, number];
        const ratio = (light + 0.05) / (dark + 0.05);
        if (ratio < lowest.ratio) lowest = { ratio, text: element.textContent ?? "" };
      }
    }
    return lowest;
  });

test.each([
  ["midnight", 0.2],
  ["pearl", 0.2],
  ["warm-sand", 0.2],
  ["pearl", 0.62],
  ["midnight", 0.1],
])("a widget's text keeps its contrast over any wallpaper in %s at %s", async (theme, opacity) => {
  const app = await startApp({ settings: { theme_preset: theme, render_mode: "full" } });
  await app.call("save_event", { event: anEvent({ title: "Họp phụ huynh", start_date: isoOf(new Date()) }) });
  await addNote(app, { title: "Đi chợ", content: "Mua trứng, rau muống và nước mắm" });
  for (const id of ["calendar-month", "calendar-day", "datetime", "events-list", "notes-list"]) {
    await app.call("update_widget", { config: { ...(await storedWidget(app, id)), opacity } });
    const page = await openWidget(app, id);
    await page.getByRole("main").getByText(/\d/).first().waitFor();
    const lowest = await lowestTextContrast(page);
    expect(lowest.ratio, `${id}: ${lowest.text}`).toBeGreaterThanOrEqual(4.5);
    await screenshot(page, `widget-${id}-${theme}-${opacity * 100}`);
  }
});

// The countdown brings its own colours and opacity, under the widget's own slider.
test.each([
  ["Hồng", 0.2, 0.2, "full"],
  ["Hồng", 0.62, 1, "full"],
  ["Hồng", 0, 0.62, "balanced"],
  ["Giấy", 0.35, 0.2, "full"],
  ["Tết", 0.2, 1, "full"],
  ["Đêm", 0.5, 0.5, "full"],
  ["Hồng", 0.2, 0.2, "lite"],
])(
  "the countdown's own text keeps its contrast in its %s colours at %s, the widget at %s, %s",
  async (look, cardOpacity, opacity, mode) => {
    const app = await startApp({ settings: { theme_preset: "pearl", render_mode: mode } });
    const colors = LOOKS.find(({ label }) => label === look)?.colors;
    const countdown = { ...blankCountdown(isoOf(new Date())), ...colors, title: "Sinh nhật mẹ", opacity: cardOpacity };
    const { id } = await app.call<CountdownItem>("save_countdown", { countdown });
    const config = await storedWidget(app, "countdown");
    await app.call("update_widget", { config: { ...config, opacity, settings: { countdown_id: id } } });
    const page = await openWidget(app, "countdown");
    await page.getByText("Sinh nhật mẹ").waitFor();
    const lowest = await lowestTextContrast(page);
    expect(lowest.ratio, lowest.text).toBeGreaterThanOrEqual(4.5);
    await screenshot(page, `widget-countdown-${look}-${cardOpacity * 100}-${opacity * 100}-${mode}`);
  },
);

test("the quick menu's widget switches differ by more than colour in the graphite theme", async () => {
  const app = await startApp({ settings: { theme_preset: "graphite", render_mode: "full" } });
  const page = await app.open("tray-menu", { width: 276, height: 384 });
  const switches = page.getByRole("group", { name: "Widget" });
  await switches.getByRole("button", { pressed: true }).first().waitFor();
  const mark = (pressed: boolean) =>
    switches
      .getByRole("button", { pressed })
      .first()
      .evaluate((button) => {
        const bar = getComputedStyle(button, "::after");
        return {
          bar: bar.content !== "none" && Number.parseFloat(bar.width) > 0,
          ring: getComputedStyle(button).boxShadow,
        };
      });
  const [on, off] = [await mark(true), await mark(false)];
  expect(on.bar).toBe(true);
  expect(off.bar).toBe(false);
  expect(on.ring).not.toBe(off.ring);
  await expectAccessible(page);
  await screenshot(page, "tray-menu-graphite");
});

test.each([
  ["its text", false, "textarea"],
  ["the prompt of a locked note", true, ".note-sealed p"],
])("a see-through dark note hides the text of the window behind %s", async (_, locked, words) => {
  const app = await startApp({ settings: { render_mode: "full" } });
  const content = locked
    ? await app.call<string>("encrypt_vault_text", { text: "Mua hoa", password: "sen" })
    : "Mua hoa";
  const look = { back_color: "#0f172a", fore_color: "#f8fafc", opacity: 0.9 };
  const note = await addNote(app, { content, is_locked: locked, ...look });
  const page = await openNote(app, note.id);
  const text = page.locator(words);
  await text.waitFor();
  // What is left of the window behind, through every coat under the text.
  const through = await text.evaluate((element) => {
    let left = 1;
    for (let box: Element | null = element; box; box = box.parentElement) {
      const [, , , alpha = 1] = (getComputedStyle(box).backgroundColor.match(/[\d.]+/g) ?? []).map(Number);
      if (getComputedStyle(box).backgroundColor !== "rgba(0, 0, 0, 0)") left *= 1 - alpha;
    }
    return left;
  });
  expect(through).toBeLessThan(0.02);
  expect(await text.evaluate((element) => getComputedStyle(element).textShadow)).not.toBe("none");
  await screenshot(page, locked ? "note-dark-sealed-see-through" : "note-dark-see-through");
});
