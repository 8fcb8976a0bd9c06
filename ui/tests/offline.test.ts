import type { Locator, Page } from "playwright-core";
import { expect, test } from "vitest";
import { startApp } from "./support/app";
import { openHubAt, openWidget } from "./support/desktop";
import { startFeeds } from "./support/feeds";
import { expectAccessible, expectText, screenshot } from "./support/inspect";

/** The short state is shown, the command's words only behind "Chi tiết". */
async function expectOffline(page: Page, within: Locator, words: string, name: string) {
  await expectText(within, "Không có mạng");
  expect(await within.innerText()).not.toContain(words);
  await screenshot(page, name);
  await within.getByText("Chi tiết", { exact: true }).click();
  await expectText(within, words);
  await expectAccessible(page);
  await screenshot(page, `${name}-details`);
}

test("without a network the weather and the place search say so shortly, and come back with it", async () => {
  const feeds = await startFeeds();
  feeds.refusing = true;
  const app = await startApp({ reroute: feeds.reroute });
  const widget = await openWidget(app, "weather");
  await expectOffline(widget, widget.getByRole("status"), "Lỗi kết nối thời tiết: ", "widget-weather-offline");

  const hub = await openHubAt(app, "widgets?id=weather");
  await hub.getByRole("searchbox").fill("Da Lat");
  const places = hub.getByRole("status").filter({ hasText: "Không có mạng" });
  await expectOffline(hub, places, "Lỗi tìm kiếm địa điểm: ", "hub-places-offline");

  feeds.refusing = false;
  await widget.getByRole("button", { name: "Thử lại" }).click();
  await expectText(widget.getByRole("main"), /25\s*°C\s+Hà Nội/);
});

test("without a network the update check and a video download say so shortly, in place of a toast", async () => {
  // Nothing rerouted: every outside host fails at once.
  const app = await startApp();
  const hub = await openHubAt(app, "settings");
  await hub.getByRole("button", { name: "Kiểm tra cập nhật" }).click();
  const card = hub.locator(".card").filter({ hasText: "Kiểm tra cập nhật" });
  await expectOffline(hub, card, "Không thể kết nối máy chủ cập nhật: ", "hub-update-offline");

  await hub.getByRole("button", { name: "Hình nền", exact: true }).click();
  const tile = hub.getByRole("listitem").filter({ hasText: "Bình Minh Thảo Nguyên" });
  await tile.getByRole("button", { name: "Tải Bình Minh Thảo Nguyên" }).click();
  await expectOffline(hub, tile, "Không thể tải video nền động từ máy chủ: ", "hub-wallpaper-offline");
  expect(await hub.getByRole("alert").count()).toBe(0);
});
