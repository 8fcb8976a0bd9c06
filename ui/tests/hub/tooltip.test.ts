import { expect, test } from "vitest";
import { button, openHub } from "./hub";

test("an icon's tooltip is drawn by the page and gives way to a click; a label that can be read gets none", async () => {
  const { page } = await openHub();
  const tip = page.getByRole("tooltip");
  const tipAfterAWhile = async () => {
    await page.clock.runFor(2000);
    return (await tip.allInnerTexts()).join();
  };

  await page.getByRole("button", { name: "Thu nhỏ" }).hover();
  expect(await tipAfterAWhile()).toBe("Thu nhỏ");
  expect(await tip.evaluate((element) => getComputedStyle(element).backgroundColor)).not.toBe("rgb(0, 0, 0)");
  await page.mouse.down();
  expect(await tip.count()).toBe(0);
  await page.mouse.up();

  // A section's name is written beside its icon in a wide window.
  await button(page.getByRole("navigation"), "Sự kiện").hover();
  expect(await tipAfterAWhile()).toBe("");
});
