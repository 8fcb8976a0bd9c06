import { mkdir, readFile, stat, writeFile } from "node:fs/promises";
import { join } from "node:path";
import type { Page } from "playwright-core";
import { expect, test } from "vitest";
import type { AppSettings } from "../src/api/settings";
import type { LiveWallpaperCatalogItem, LiveWallpaperConfig, LiveWallpaperStatus } from "../src/api/wallpaper";
import { type App, startApp } from "./support/app";
import { choose, expectAccessible, expectText, screenshot } from "./support/inspect";
import { standIn } from "./support/servers";
import { makeVideo } from "./support/videos";

const configOf = async (app: App) => (await app.call<LiveWallpaperStatus>("get_live_wallpaper_status")).config;

async function configure(app: App, patch: Partial<LiveWallpaperConfig>) {
  await app.call("update_live_wallpaper_config", { config: { ...(await configOf(app)), ...patch } });
}

async function playOwnVideo(app: App, name: string, options?: Parameters<typeof makeVideo>[1]) {
  const paths = [await makeVideo(join(app.scratchDir, name), options)];
  const [item] = await app.call<[LiveWallpaperCatalogItem]>("add_dropped_live_wallpapers", { paths });
  await app.call("apply_live_wallpaper", { id: item.id });
  return item;
}

async function openSection(app: App) {
  const page = await app.open("hub");
  await page.getByRole("navigation").getByText("Hình nền").click();
  await page.getByRole("radio", { name: "Kho video" }).waitFor();
  return page;
}

const button = (page: Page, name: string) => page.getByRole("button", { name, exact: true });
const pollVideo = <T>(page: Page, read: (video: HTMLVideoElement) => T) =>
  expect.poll(() => page.locator("video").evaluate(read), { timeout: 60_000 });

test("the wallpaper page plays a video through its ranges, loops, and follows the core", async () => {
  const app = await startApp();
  const item = await playOwnVideo(app, "dài.mp4", { seconds: 3, large: true });
  expect(item.size_bytes).toBeGreaterThan(4 * 2 ** 20);
  const page = await app.open("live-wallpaper");

  await page.locator("video").evaluate((video) => {
    video.addEventListener("seeked", () => video.toggleAttribute("data-looped", true));
  });
  await pollVideo(page, (video) => video.hasAttribute("data-looped") && !video.paused).toBe(true);

  await configure(app, {
    volume: 0.5,
    playback_rate: 2,
    fit_mode: "contain",
    brightness: 80,
    blur_px: 4,
    dim_opacity: 25,
  });
  await pollVideo(page, (video) => {
    const { objectFit, filter, opacity } = getComputedStyle(video);
    return [video.volume, video.playbackRate, objectFit, filter, opacity];
  }).toEqual([0.5, 2, "contain", "brightness(0.8) blur(4px)", "0.75"]);

  await app.call("toggle_live_wallpaper_pause");
  await pollVideo(page, (video) => video.paused).toBe(true);
  await page.reload();
  await pollVideo(page, (video) => [video.readyState >= 2, video.paused, video.currentTime]).toEqual([true, true, 0]);

  const other = await playOwnVideo(app, "khác.mkv");
  await pollVideo(page, (video) => video.currentTime > 0 && [video.src, video.playbackRate]).toEqual([
    other.stream_url,
    2,
  ]);
  await app.call("stop_live_wallpaper");
  await pollVideo(page, (video) => video.paused).toBe(true);
});

test.for(["pearl", "midnight"])("own videos are dropped, pictured, played and removed (%s)", async (theme_preset) => {
  const app = await startApp({ settings: { theme_preset } });
  const page = await openSection(app);
  await expectText(page.getByRole("status"), "Không kết nối được kho trực tuyến");
  await screenshot(page, `wallpaper-empty-${theme_preset}`);

  const good = await makeVideo(join(app.scratchDir, "Biển Nha Trang.mp4"));
  const broken = join(app.scratchDir, "Hỏng.mp4");
  await writeFile(broken, "not a video");
  await app.dropFiles(page, [broken, good, good]);
  const own = page.getByRole("region", { name: "Video của tôi" });
  await expectText(own, "Không phát được");
  await expect.poll(() => own.locator("img").evaluate((image: HTMLImageElement) => image.naturalWidth)).toBe(480);
  expect(await own.getByRole("listitem").count()).toBe(2);

  await button(page, "Đặt làm hình nền: Biển Nha Trang").click();
  await expectText(page.getByRole("status"), "Đang phát");
  await expectAccessible(page);
  await screenshot(page, `wallpaper-playing-${theme_preset}`);
  await button(page, "Tạm dừng").click();
  await expectText(page.getByRole("status"), "Đã tạm dừng");
  await button(page, "Tắt").click();
  await button(page, "Bật lại").click();
  await expectText(page.getByRole("status"), "Đang phát");

  await button(page, "Gỡ Biển Nha Trang").click();
  await button(page, "Gỡ").click();
  await expectText(page.getByRole("status"), "Chưa chọn video nền");
  await expect.poll(() => own.getByRole("listitem").count()).toBe(1);
  expect((await stat(good)).isFile()).toBe(true);
});

test("a catalogue video is downloaded once it is asked for, and a failure is shown in the core's words", async () => {
  const media = "https://media.orvane.invalid";
  const blank = { subtitle: "", thumb_url: "", resolution: "", fps: 30, duration_sec: 2, size_bytes: 0 };
  const items = [
    { ...blank, id: "sea", title: "Biển", category: "nature", video_url: `${media}/sea.mp4` },
    { ...blank, id: "gone", title: "Sao", category: "cosmos", video_url: `${media}/gone.mp4` },
  ];
  let deliver = (_video: Buffer) => {};
  const video = new Promise((resolve) => {
    deliver = resolve;
  });
  const server = await standIn(({ url }) => ({ "/catalog.json": { items }, "/sea.mp4": video })[url.pathname] ?? 404);
  const app = await startApp({ reroute: { "https://wallpapers.orvane.invalid": server, [media]: server } });
  const page = await openSection(app);

  await button(page, "Đặt làm hình nền: Sao").click();
  await expectText(page.getByRole("alert"), "Máy chủ video trả về lỗi HTTP 404.");
  await page.getByRole("radio", { name: "Thiên nhiên" }).click();
  await expect.poll(() => page.locator(".wallpaper-tile h3").allInnerTexts()).toEqual(["Biển"]);

  await button(page, "Tải Biển").click();
  await expectText(page.locator(".wallpaper-tile"), "Đang chuẩn bị");
  app.broadcast("live-wallpaper-download-progress", { id: "sea", downloaded_bytes: 42, total_bytes: 100, percent: 42 });
  await expect.poll(() => page.getByRole("progressbar").getAttribute("aria-valuenow")).toBe("42");
  deliver(await readFile(await makeVideo(join(app.scratchDir, "sea.mp4"))));
  await expectText(page.getByRole("region", { name: "Kho Hình nền Động" }), "Đã tải 1 video");

  await button(page, "Xóa Biển").click();
  await button(page, "Xóa").click();
  await button(page, "Tải Biển").waitFor();
});

test("options and the still rotation are saved without undoing what changed meanwhile", async () => {
  const app = await startApp();
  await playOwnVideo(app, "một.mp4");
  const page = await openSection(app);
  await page.getByRole("radio", { name: "Tùy chỉnh" }).click();
  const { id } = await playOwnVideo(app, "hai.mp4");

  for (const blur of ["2", "5", "7"]) await page.getByRole("slider", { name: "Làm mờ" }).fill(blur);
  await page.getByRole("radio", { name: "Lần lượt" }).click();
  await choose(page.getByLabel("Đổi video sau mỗi"), "3 giờ");
  await page.getByRole("switch", { name: "Khi có cửa sổ phóng to" }).click();
  await expect
    .poll(() => configOf(app))
    .toMatchObject({
      enabled: true,
      active_id: id,
      blur_px: 7,
      schedule_mode: "playlist",
      playlist_interval_min: 180,
      pause_on_maximized: true,
    });
  await expectAccessible(page);
  await screenshot(page, "wallpaper-options");

  const folder = join(app.scratchDir, "ảnh");
  await mkdir(folder);
  await page.getByRole("radio", { name: "Ảnh nền tĩnh" }).click();
  const chooseFolder = async (path: string) => {
    await button(page, "Đổi thư mục").click();
    await page.getByRole("dialog").getByLabel("Đường dẫn").fill(path);
    await page.keyboard.press("Enter");
  };
  await chooseFolder("ảnh");
  await expectText(page.getByRole("dialog").getByRole("alert"), "Hãy nhập đường dẫn đầy đủ");
  await page.keyboard.press("Escape");
  await chooseFolder(`"${folder}"`);
  await expectText(page.getByRole("main"), folder);
  await page.getByRole("switch", { name: "Tự đổi ảnh" }).click();
  await button(page, "Đổi ảnh ngay").click();
  await expectText(page.getByRole("alert"), "Không tìm thấy ảnh hợp lệ.");
  await screenshot(page, "wallpaper-still");
  await writeFile(join(folder, "hồ.png"), "x");
  await button(page, "Đổi ảnh ngay").click();
  await page.getByText("Đã đặt hình nền hồ.png").waitFor();
  await expect
    .poll(() => app.call<AppSettings>("get_settings"))
    .toMatchObject({ wallpaper_folder: folder, wallpaper_auto_change: true });
});
