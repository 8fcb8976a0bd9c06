import type { Locator, Page } from "playwright-core";
import type { CalendarEvent } from "../../src/api/events";
import { type App, type AppOptions, startApp } from "../support/app";

/** A Wednesday, lunar 13/2, in a year with a leap sixth month. */
const NOW = "2025-03-12T10:00:00";

export async function openHub(options?: AppOptions, prepare?: (app: App) => Promise<unknown>) {
  const app = await startApp(options);
  await prepare?.(app);
  const page = await app.open("hub", { width: 1220, height: 790, time: NOW });
  await page.getByRole("grid").waitFor();
  return { app, page };
}

export const button = (within: Page | Locator, name: string) => within.getByRole("button", { name, exact: true });
export const field = (within: Page | Locator, label: string) => within.getByLabel(label, { exact: true });
export const dialog = (page: Page, name: string) => page.getByRole("dialog", { name, exact: true });
export const day = (page: Page, date: string) => page.locator(`[data-date="${date}"]`);

export const goTo = (page: Page, section: string) => button(page.getByRole("navigation"), section).click();

export async function save(form: Locator) {
  await button(form, "Lưu").click();
  await form.waitFor({ state: "detached" });
}

export const storedEvents = (app: App) => app.call<CalendarEvent[]>("list_events");
