import { mkdir, readdir, readFile, rm, truncate, writeFile } from "node:fs/promises";
import { join } from "node:path";
import type { Page } from "playwright-core";
import { expect, test } from "vitest";
import type { CalendarEvent } from "../src/api/events";
import { type App, startApp } from "./support/app";
import { openHubAt } from "./support/desktop";
import { expectAccessible, expectText, screenshot } from "./support/inspect";
import { anEvent } from "./support/records";

const button = (page: Page, name: string) => page.getByRole("button", { name, exact: true }).last();
const card = (page: Page, name: string) => page.getByRole("region", { name });
const titles = async (app: App) => (await app.call<CalendarEvent[]>("list_events")).map((event) => event.title);

async function download(page: Page, name: string) {
  const [saved] = await Promise.all([page.waitForEvent("download"), button(page, name).click()]);
  return { name: saved.suggestedFilename(), text: await readFile(await saved.path(), "utf8") };
}

async function upload(page: Page, buttonName: string, { name, text }: { name: string; text: string }) {
  const [chooser] = await Promise.all([page.waitForEvent("filechooser"), button(page, buttonName).click()]);
  await chooser.setFiles({ name, mimeType: "text/plain", buffer: Buffer.from(text) });
}

test("a backup file brings a deleted event back, after asking, and a wrong file says why not", async () => {
  const app = await startApp({ settings: { theme_preset: "pearl" } });
  const event = anEvent({ id: "gio", title: "Giỗ ông", start_date: "2025-07-15" });
  await app.call("save_event", { event });
  const page = await openHubAt(app, "data");
  const backup = await download(page, "Xuất tệp .json");
  expect(backup.name).toMatch(/^orvane-sao-luu-[\d-]+\.json$/);
  const saved = join(app.scratchDir, "sao lưu.json");
  await writeFile(saved, backup.text);
  const wrong = join(app.scratchDir, "sai.json");
  await writeFile(wrong, "{}");
  await app.call("delete_event", { id: "gio" });
  const restore = async (path: string | null) => {
    app.willPickBackup(page, path);
    await button(page, "Khôi phục").click();
  };

  await restore(null);
  await expect.poll(() => app.callsOf(page, "pick_backup_file")).toHaveLength(1);
  await restore(saved);
  await expectText(page.getByRole("dialog"), "“sao lưu.json”");
  await button(page, "Hủy").click();
  await restore(wrong);
  await page.getByRole("dialog").getByRole("button", { name: "Khôi phục" }).click();
  await expectText(page.getByRole("alert"), "Tệp sao lưu không hợp lệ: missing field `version`");
  expect(await titles(app)).toEqual([]);

  await restore(saved);
  await page.getByRole("dialog").getByRole("button", { name: "Khôi phục" }).click();
  await expectText(card(page, "Tệp sao lưu đầy đủ"), "Đã khôi phục thành công 1 sự kiện và 1 ghi chú.");
  await expectText(card(page, "Sao lưu trên máy"), /[12] bản ·/);
  expect(await titles(app)).toEqual(["Giỗ ông"]);
  expect(app.callsOf(page, "restore_backup_file")).toEqual([{ path: wrong }, { path: saved }]);
  await expectAccessible(page);
  await screenshot(page, "data-light");
});

test("a data file found empty is told on the hub before the welcome, until the user has read it", async () => {
  const app = await startApp();
  await app.core.stop();
  const backups = join(app.dataDir, "auto_backups");
  await mkdir(backups, { recursive: true });
  await writeFile(join(app.dataDir, "orvane.db"), "");
  await writeFile(join(backups, "Orvane_Latest_Backup.json"), '{"events":[]}');
  await writeFile(join(backups, "Orvane_Latest.ics"), "BEGIN:VCALENDAR");
  await app.restartCore();
  // The settings went with the file, so the welcome is still to come.
  await app.call("save_settings", { settings: { theme_preset: "pearl" } });
  const page = await openHubAt(app, "data");

  const notice = page.getByRole("status").filter({ hasText: "bị trống" });
  await expectText(notice, `Các tệp của lần sao lưu trước được giữ lại trong thư mục ${backups}: `);
  const kept = (await readdir(backups)).filter((name) => name.includes(".truoc-"));
  expect(kept).toEqual([
    expect.stringMatching(/^Orvane_Latest\.truoc-\d{8}_\d{6}\.ics$/),
    expect.stringMatching(/^Orvane_Latest_Backup\.truoc-\d{8}_\d{6}\.json$/),
  ]);
  for (const name of kept) await expectText(notice, name);
  // Under the welcome dialog the card is out of the accessibility tree.
  const current = page.locator(".backup-figures dd").last();
  await expectText(current, "Bắt đầu lại, xem thông báo ở trên");
  expect(await page.getByRole("dialog").count()).toBe(0);
  await expectAccessible(page);
  await screenshot(page, "hub-start-notice-light");
  await app.call("save_settings", { settings: { theme_preset: "graphite" } });
  await expect.poll(() => page.locator("html").getAttribute("data-theme")).toBe("graphite");
  await screenshot(page, "hub-start-notice-dark");

  // Closed before it was read, the next start tells it again.
  await app.restartCore();
  await page.reload();
  await page.getByRole("navigation").waitFor();
  await app.call("open_hub_section", { tab: "data" });
  await expectText(notice, kept[1] ?? "");
  expect(await page.getByRole("dialog").count()).toBe(0);

  // The kept document is no backup that a restore takes: the notice says why, as the data page would, and stays.
  await notice.getByRole("button", { name: "Khôi phục ngay" }).click();
  await page.getByRole("dialog").getByRole("button", { name: "Khôi phục" }).click();
  await expectText(page.getByRole("alert"), "Tệp sao lưu không hợp lệ: missing field `version`");
  await expectText(notice, "Khôi phục ngay");

  await button(page, "Đã hiểu").click();
  await notice.waitFor({ state: "detached" });
  await page.getByRole("dialog", { name: "Chào mừng bạn đến với Orvane Pro" }).waitFor();
  await expectText(current, "Nguyên vẹn");
  expect(await app.call("get_start_notices")).toEqual([]);
});

test("the start notice restores the kept backup at once, after asking, and says what came back", async () => {
  const app = await startApp({ settings: { theme_preset: "pearl" } });
  await app.call("save_event", { event: anEvent({ id: "gio", title: "Giỗ ông", start_date: "2025-07-15" }) });
  await app.call("run_local_backup_now");
  await app.core.stop();
  await truncate(join(app.dataDir, "orvane.db"), 0);
  // Without a snapshot to recover from, only the readable copies are left.
  const backups = join(app.dataDir, "auto_backups");
  for (const name of await readdir(backups)) if (name.startsWith("Orvane_Auto_")) await rm(join(backups, name));
  await app.restartCore();
  await app.call("save_settings", { settings: { theme_preset: "pearl" } });
  const page = await openHubAt(app, "data");
  const notice = page.getByRole("status").filter({ hasText: "bị trống" });
  const restore = notice.getByRole("button", { name: "Khôi phục ngay" });

  await restore.click();
  const dialog = page.getByRole("dialog");
  await expectText(dialog, /“Orvane_Latest_Backup\.truoc-\d{8}_\d{6}\.json” sẽ ghi đè lên bản hiện tại/);
  await button(page, "Hủy").click();
  expect(app.callsOf(page, "restore_start_notice_backup")).toEqual([]);
  await restore.click();
  await dialog.getByRole("button", { name: "Khôi phục" }).click();
  await expectText(notice, "Đã khôi phục thành công 1 sự kiện và 1 ghi chú.");
  await restore.waitFor({ state: "detached" });
  expect(await titles(app)).toEqual(["Giỗ ông"]);
  expect(app.callsOf(page, "restore_start_notice_backup")).toEqual([{ index: 0 }]);
  // The restore made a safety backup first, as the data page's does.
  await expectText(card(page, "Sao lưu trên máy"), /[12] bản ·/);
  await expectAccessible(page);
  await screenshot(page, "hub-start-notice-restored-light");
  await app.call("save_settings", { settings: { theme_preset: "graphite" } });
  await expect.poll(() => page.locator("html").getAttribute("data-theme")).toBe("graphite");
  await screenshot(page, "hub-start-notice-restored-dark");

  await button(page, "Đã hiểu").click();
  await notice.waitFor({ state: "detached" });
  expect(await app.call("get_start_notices")).toEqual([]);
});

test("events go out and come in as a calendar file, and Keep is one click away", async () => {
  const app = await startApp();
  const gio = anEvent({ id: "gio", title: "Giỗ", start_date: "2025-03-10", calendar_type: "lunar", color: "#aa0000" });
  await app.call("save_event", { event: { ...gio, recurrence_type: "yearly", icon_key: "flower" } });
  await app.call("save_event", { event: anEvent({ id: "hop", title: "Họp lớp", start_date: "2025-07-15" }) });
  const [ours] = await app.call<CalendarEvent[]>("list_events");
  const page = await openHubAt(app, "data");
  const calendar = await download(page, "Xuất tệp .ics");
  await app.call("delete_event", { id: "hop" });

  await upload(page, "Nhập tệp .ics", { name: "trống.ics", text: "" });
  await expectText(card(page, "Tệp lịch"), "Không có sự kiện mới nào trong “trống.ics”.");
  await upload(page, "Nhập tệp .ics", calendar);
  await expectText(card(page, "Tệp lịch"), "Đã nhập 1 sự kiện");
  expect(await titles(app)).toEqual(["Giỗ", "Họp lớp"]);
  // Every event of the file is here now, and what we store of them is more than the file says.
  await upload(page, "Nhập tệp .ics", calendar);
  await expectText(card(page, "Tệp lịch"), `Không có sự kiện mới nào trong “${calendar.name}”.`);
  const events = await app.call<CalendarEvent[]>("list_events");
  expect(events.map((event) => event.id)).toEqual(["gio", "hop"]);
  expect(events[0]).toEqual(ours);

  await button(page, "Nhập từ Takeout").click();
  await expectText(card(page, "Google Keep"), "Chưa có ghi chú nào được nhập.");
  await button(page, "Dán JSON").click();
  await page.getByLabel("Nội dung tệp .json").fill('{"title": "Đi chợ"}');
  await screenshot(page, "data-keep-paste");
  await button(page, "Nhập").click();
  await expectText(card(page, "Google Keep"), "Đã nhập 1 ghi chú.");
  await button(page, "Mở Google Keep").click();
  await expect.poll(() => app.callsOf(page, "open_google_keep_viewer")).toHaveLength(1);
  await expectAccessible(page);
  await screenshot(page, "data-dark");
});

test("local backups go to the chosen folder, and an unsafe one is refused", async () => {
  const app = await startApp({ settings: { auto_backup_enabled: false } });
  const page = await openHubAt(app, "data");
  const folder = join(app.scratchDir, "Sao lưu");
  const submitFolder = async (path: string) => {
    await button(page, "Đổi thư mục").click();
    await page.getByLabel("Đường dẫn").fill(path);
    await page.keyboard.press("Enter");
  };
  await submitFolder(`"${folder}"`);
  await expectText(card(page, "Sao lưu trên máy"), folder);
  await submitFolder("//host/share");
  await expectText(page.getByRole("dialog").getByRole("alert"), "không phải thư mục mạng");
  await screenshot(page, "data-folder");
  await page.keyboard.press("Escape");

  await button(page, "Sao lưu ngay").click();
  await expectText(card(page, "Sao lưu trên máy"), "1 bản ·");
  expect(await readdir(folder)).toHaveLength(3);
  await button(page, "Mở thư mục").click();
  await expect.poll(() => app.core.opened).toEqual([folder]);

  await page.getByRole("switch", { name: "Tự động sao lưu mỗi ngày" }).click();
  await expect.poll(() => app.call("get_settings")).toMatchObject({ auto_backup_enabled: true, backup_folder: folder });

  // As long as a backup that no restore takes, without the data that would make one.
  await truncate(join(folder, "Orvane_Latest_Backup.json"), 256 * 2 ** 20 + 1);
  const withTheme = async (theme_preset: string) =>
    app.call("save_settings", { settings: { ...(await app.call<object>("get_settings")), theme_preset } });
  await withTheme("pearl");
  const again = await openHubAt(app, "data");
  const warning = "Tệp sao lưu JSON nặng 257 MB, vượt quá giới hạn 256 MB, nên không thể khôi phục từ tệp này.";
  await expectText(card(again, "Sao lưu trên máy").getByRole("status").filter({ hasText: "256 MB" }), warning);
  await screenshot(again, "data-backup-too-long-light");
  await app.call("save_settings", {
    settings: { ...(await app.call<object>("get_settings")), theme_preset: "graphite" },
  });
  await expect.poll(() => again.locator("html").getAttribute("data-theme")).toBe("graphite");
  await screenshot(again, "data-backup-too-long-dark");
});

test("an export saved before its size is checked still says that it was saved", async () => {
  const app = await startApp();
  const page = await openHubAt(app, "data");
  const release = app.holdAnswers(page, "backup_size_warning");
  const [offered] = await Promise.all([page.waitForEvent("download"), button(page, "Xuất tệp .json").click()]);
  await expect.poll(() => app.callsOf(page, "backup_size_warning").length).toBe(1);
  await app.reportSaved(page, offered.url(), "sao lưu.json");
  release();
  await expectText(card(page, "Tệp sao lưu đầy đủ"), "Đã lưu “sao lưu.json”.");
});

test.each([
  ["Xuất tệp .json", "Tệp sao lưu đầy đủ", "sao lưu tháng 12.json", "pearl"],
  ["Xuất tệp .ics", "Tệp lịch", "export-lich.ics", "midnight"],
])(
  "%s claims a file only once it is written, under the name that it was written as",
  async (name, where, chosen, theme) => {
    const app = await startApp({ settings: { theme_preset: theme } });
    const page = await openHubAt(app, "data");
    const painted = () => page.evaluate(() => new Promise(requestAnimationFrame));
    const offer = async () => (await Promise.all([page.waitForEvent("download"), button(page, name).click()]))[0];

    // Cancelled, or where the host cannot tell: nothing is said.
    const cancelled = await offer();
    await app.reportSaved(page, "blob:http://another-page/1", "khác.txt");
    await painted();
    expect(await card(page, where).innerText()).not.toContain("Đã lưu");

    const renamed = await offer();
    expect(renamed.url()).not.toBe(cancelled.url());
    await app.reportSaved(page, renamed.url(), chosen);
    await expectText(card(page, where), `Đã lưu “${chosen}”.`);
    expect(await card(page, where).innerText()).not.toContain(renamed.suggestedFilename());
    await screenshot(page, `data-saved-${theme}`);
  },
);
