// A new user's first day, in the real program from an empty home folder.
import assert from "node:assert/strict";
import { existsSync, mkdirSync, readFileSync, writeFileSync } from "node:fs";
import test from "node:test";
import {
  chooseInDialog,
  hidden,
  placeOf,
  screenshot,
  shown,
  shownWindows,
  startDesktop,
  xdotool,
} from "./support/desktop.mjs";
import { newHome, startAutomated, startBuilt } from "./support/program.mjs";
import { until, untilEqual } from "./support/wait.mjs";

await startDesktop();

/** Makes the user's browser one that only notes the link it is given. */
function noteOpenedLinks(home) {
  const applications = `${home}/.local/share/applications`;
  mkdirSync(applications, { recursive: true });
  writeFileSync(`${home}/browser`, `#!/bin/sh\necho "$1" > "${home}/link"\n`, { mode: 0o755 });
  writeFileSync(`${applications}/browser.desktop`, `[Desktop Entry]\nType=Application\nName=b\nExec=${home}/browser %u\n`);
  writeFileSync(`${applications}/mimeapps.list`, "[Default Applications]\nx-scheme-handler/https=browser.desktop\n");
  return () => until("a link", () => new URL(readFileSync(`${home}/link`, "utf8")));
}

/** Whether the last line of the day's almanac is in sight and not covered. */
function lastLineShown() {
  const box = document.querySelector("[aria-label='Chi tiết ngày']");
  const line = [...box.querySelectorAll("section:last-child p")].at(-1);
  const { left, top, bottom, width } = line.getBoundingClientRect();
  const shown = box.getBoundingClientRect();
  return top >= shown.top && bottom <= shown.bottom && document.elementFromPoint(left + width / 2, top + 2) === line;
}

/** In the smallest hub the wheel and End take the day's almanac to its end, and no part of it is cut. */
async function seeTheWholeAlmanac(hub, id) {
  const [left, top] = placeOf(id);
  xdotool("windowsize", "--sync", id, 920, 620);
  await until("the smallest hub", () => hub.evaluate(() => innerWidth === 920 && innerHeight === 620));
  const [x, y] = await hub.evaluate(() => {
    const { left, top, width, height } = document.querySelector("[aria-label='Chi tiết ngày']").getBoundingClientRect();
    return [left + width / 2, top + height / 2].map(Math.round);
  });
  assert.equal(await hub.evaluate(lastLineShown), false);
  xdotool("mousemove", left + x, top + y);
  await until("the end of the almanac", () => xdotool("click", 5) || hub.evaluate(lastLineShown), 20);
  screenshot("journey-almanac");
  const cut = () =>
    hub.evaluate(() =>
      [...document.querySelectorAll("[aria-label='Chi tiết ngày'] > section")]
        .filter((section) => section.scrollHeight > section.clientHeight + 1)
        .map((section) => section.firstElementChild.textContent),
    );
  assert.deepEqual(await cut(), []);

  await hub.call("plugin:window/focus");
  await hub.evaluate(() => document.querySelector("[aria-label='Chi tiết ngày']").focus());
  xdotool("key", "Home");
  const atTop = () => hub.evaluate(() => document.querySelector("[aria-label='Chi tiết ngày']").scrollTop === 0);
  await until("the top of the almanac", atTop, 10);
  xdotool("key", "End");
  await until("the end of the almanac by its key", () => hub.evaluate(lastLineShown), 10);
  xdotool("windowsize", "--sync", id, 1220, 790);
}

test("from the first start to the second", async (t) => {
  const home = newHome();
  const openedLink = noteOpenedLinks(home);
  const google = await startBuilt(t, "orvane-google-stand-in", [], home).nextLine();
  const reroutes = ["oauth2", "www", "tasks"].map((service) => `https://${service}.googleapis.com=${google}`);
  let app = await startAutomated(t, home, reroutes);
  let hub = await app.page("hub");
  const titles = async (command) => (await hub.call(command)).map((record) => record.title);
  const addQuickly = async (sentence) => {
    await hub.fill("Thêm nhanh sự kiện", sentence);
    await hub.press("Lưu sự kiện");
    await hub.shows("Đã thêm");
  };

  await hub.press("Bắt đầu");
  await seeTheWholeAlmanac(hub, await shown("hub"));
  await addQuickly("Giỗ ông 15/7 âm lịch nhắc trước 2 ngày");
  const [anniversary] = await hub.call("list_events");
  assert.deepEqual([anniversary.calendar_type, anniversary.alert_value, anniversary.alert_unit], ["lunar", 2, "day"]);

  // Due at once, whatever the hour; it rings at the next tick while the journey goes on.
  await addQuickly("Đón bà 12:00 mai nhắc trước 2 ngày");
  await (await app.page("widget/events-list")).shows("Đón bà");

  await hub.call("open_note_window", { id: "welcome_note" });
  const note = await app.page("note/welcome_note");
  await note.fill("Tiêu đề", "Việc nhà");
  await until("the note to be saved", async () => (await titles("list_notes")).includes("Việc nhà"));
  await note.press("Tùy chọn ghi chú");
  await note.press("Khóa ghi chú");
  await note.press("Tôi đã hiểu");
  await note.fill("Mật khẩu két mới", "sen hồng");
  await note.fill("Nhập lại mật khẩu mới", "sen hồng");
  await note.press("Khóa");
  await note.shows("Ghi chú này đã khóa.");

  const popup = await app.page("alarm");
  await popup.shows("Đón bà");
  screenshot("journey-reminder");
  await until("every reminder to be snoozed", async () => {
    await popup.press("Nhắc lại sau…");
    await popup.press("5 phút");
    return until("the popup to go", () => !shownWindows().alarm_popup, 10); // after its confirmation
  });

  const everyWidget = (await hub.call("list_widgets")).map((widget) => widget.widget_id);
  await hub.call("apply_widget_pack", { enabledIds: everyWidget });
  for (const id of everyWidget) {
    const widget = await app.page(`widget/${id}`);
    await until(id, () => widget.evaluate(() => document.querySelector("#root svg, #root button") !== null));
  }
  screenshot("journey-widgets");
  await hub.call("apply_widget_pack", { enabledIds: ["calendar-month"] });

  await hub.press("Cài đặt");
  await hub.shows("Khởi động cùng máy tính");

  await hub.press("Dữ liệu");
  await hub.press("Xuất tệp .json");
  await chooseInDialog("Orvane Pro$", `${home}/sao-luu.json`);
  await until("the backup", () => existsSync(`${home}/sao-luu.json`));
  await hub.shows("Đã lưu “sao-luu.json”.");
  screenshot("journey-saved");
  await hub.call("delete_event", { id: anniversary.id });
  await hub.call("restore_backup_json", { jsonStr: readFileSync(`${home}/sao-luu.json`, "utf8") });

  await hub.press("Đồng bộ Google");
  await hub.fill("Client ID", "1234-orvane.apps.googleusercontent.com");
  await hub.fill("Client Secret", "stand-in secret/+");
  await hub.press("Kết nối");
  const { pathname, search } = await openedLink();
  await (await fetch(google + pathname + search)).text();
  await hub.press("Đồng bộ ngay");
  await hub.shows("Đồng bộ hoàn tất.");
  screenshot("journey-sync");
  const events = await titles("list_events");
  for (const title of ["Giỗ ông", "Đón bà", "Khám răng"]) assert.ok(events.includes(title), title);

  await hub.call("quit_app").catch(() => {}); // the answer may not outrun the end
  await hidden("hub");
  await app.end();
  app = await startAutomated(t, home);
  hub = await app.page("hub");
  await untilEqual("the events", () => titles("list_events"), events);
  await shown("note_welcome_note");
  await (await app.page("note/welcome_note")).shows("Ghi chú này đã khóa.");
});
