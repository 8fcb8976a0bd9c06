import { join } from "node:path";
import axe from "axe-core";
import type { Locator, Page } from "playwright-core";
import { expect } from "vitest";

/** Waits until the element, named by a locator, shows `text`. */
export async function expectText(locator: Locator, text: string | RegExp) {
  const shown = expect.poll(async () => (await locator.allInnerTexts()).join("\n"));
  await (typeof text === "string" ? shown.toContain(text) : shown.toMatch(text));
}

/** Chooses an option of one of our list boxes, named by its label, as a user does with the mouse. */
export async function choose(listBox: Locator, option: string) {
  await listBox.click();
  await listBox.page().getByRole("listbox").getByRole("option", { name: option, exact: true }).click();
}

/**
 * Fails on every serious or critical finding of axe-core, and on a title that repeats the element's name: the system
 * draws a title as its own tooltip, unlike the theme and over the next control.
 */
export async function expectAccessible(page: Page) {
  if (!(await page.evaluate(() => "axe" in window))) await page.evaluate(axe.source);
  const findings = await page.evaluate(async () => {
    const { violations } = await (window as unknown as { axe: typeof axe }).axe.run();
    return violations
      .filter(({ impact }) => impact === "serious" || impact === "critical")
      .flatMap(({ id, nodes }) => nodes.map((node) => `${id}: ${node.html}\n${node.failureSummary}`));
  });
  expect(findings).toEqual([]);
  const repeated = await page.evaluate(() =>
    [...document.querySelectorAll<HTMLElement>("[title]")]
      // biome-ignore lint/performance/useDomNodeTextContent: the text that is drawn is what a title would repeat.
      .filter((element) => [element.innerText, element.ariaLabel].some((name) => name?.trim() === element.title.trim()))
      .map((element) => element.outerHTML.slice(0, 160)),
  );
  expect(repeated).toEqual([]);
}

/** Keeps a picture of the page, with its transparency, when ORVANE_SCREENSHOTS names a folder. */
export async function screenshot(page: Page, name: string) {
  const folder = process.env.ORVANE_SCREENSHOTS;
  if (!folder) return;
  await page.evaluate(() => document.fonts.ready);
  await page.screenshot({ path: join(folder, `${name}.png`), omitBackground: true });
}
