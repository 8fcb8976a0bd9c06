// The shipped program, handled only as a person can handle it.
import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import { writeFileSync } from "node:fs";
import test from "node:test";
import * as x11 from "./support/desktop.mjs";
import { newHome, startProgram } from "./support/program.mjs";
import { until, untilEqual } from "./support/wait.mjs";

const { click, drag, focused, hidden, placeOf, run, shown, shownWindows, xdotool } = x11;

await x11.startDesktop();

const shownNote = () => until("a note", () => Object.entries(shownWindows()).find(([label]) => label.startsWith("note_"))?.[1]);

/** The keys are registered a moment after the windows appear. */
async function hubByHotkey(keys) {
  await until("the hub", () => shownWindows().hub ?? void xdotool("key", keys, "sleep", 0.5));
  await focused(shownWindows().hub);
}

async function closeHub() {
  run("wmctrl", "-i", "-c", await shown("hub"));
  await hidden("hub");
}

test("a first start shows the hub and six widgets; tray, hotkeys and a second start bring the hub back", async (t) => {
  const home = newHome();
  const program = startProgram(t, home);
  const places = () => Object.fromEntries(Object.entries(shownWindows()).map(([label, id]) => [label, placeOf(id)]));
  const firstStart = {
    hub: [350, 125, 1220, 790],
    w_calendar_month: [1612, 12, 296, 304],
    w_calendar_day: [1312, 12, 288, 488],
    w_events_list: [1612, 328, 296, 224],
    w_system_monitor: [1612, 564, 296, 152],
    w_notes_list: [1612, 728, 296, 188],
    w_popup_bar: [12, 994, 242, 36],
  };
  await untilEqual("the windows", places, firstStart);
  await untilEqual("the top window", () => x11.stackingOrder().at(-2), shownWindows().hub); // under the tray's panel
  await x11.painted(shownWindows().hub);
  x11.screenshot("first-start");

  await closeHub();
  click(1900, 1060);
  await focused(await shown("hub"));
  assert.deepEqual(placeOf(shownWindows().hub), firstStart.hub);

  click(1900, 1060, 3);
  const menu = await shown("tray_menu");
  await focused(menu);
  assert.deepEqual(placeOf(menu), [1636, 648, 276, 384]);
  await x11.painted(menu);
  x11.screenshot("quick-menu");
  click(1000, 130);
  await hidden("tray_menu");

  for (const keys of ["ctrl+alt+l", "ctrl+alt+e"]) {
    await closeHub();
    await hubByHotkey(keys);
  }

  await closeHub();
  assert.equal(await startProgram(t, home, "--minimized").status, 0);
  await focused(await shown("hub"));

  click(1900, 1060, 3);
  await focused(await shown("tray_menu"));
  click(1885, 1004); // "Thoát"
  assert.equal(await program.status, 0);
});

test("a dragged note and a resized widget are back in their places after a log-off", async (t) => {
  const home = newHome();
  const first = startProgram(t, home, "--minimized");
  const widget = await shown("w_events_list");
  assert.equal(shownWindows().hub, undefined);
  await hubByHotkey("ctrl+alt+l");
  await closeHub();

  xdotool("key", "ctrl+alt+n");
  const note = await shownNote();
  await x11.painted(note);
  await drag(note, [428, 175], [100, 200], [520, 360, 330, 270]);
  await drag(note, [848, 628], [40, 30], [520, 360, 370, 300]);

  await x11.painted(widget);
  await drag(widget, [1760, 348], [-1500, 100], [112, 428, 296, 224]);
  await drag(widget, [114, 540], [-50, 0], [62, 428, 346, 224]);
  await focused(widget);

  // Widgets on the desktop stay through "show desktop", and under an ordinary window.
  spawn("xev", ["-geometry", "200x200+100+450"], { stdio: "ignore" }).unref();
  const ordinary = Number(await until("a window", () => xdotool("search", "--onlyvisible", "--name", "Event Tester")));
  click(70, 640);
  await focused(widget);
  await until("the widget to sink", () => x11.stackingOrder().indexOf(widget) < x11.stackingOrder().indexOf(ordinary));
  run("wmctrl", "-k", "on");
  await until("the desktop", () => !run("xwininfo", "-id", ordinary).includes("IsViewable"));
  assert.equal(shownWindows().w_events_list, widget);
  run("wmctrl", "-k", "off");

  process.kill(first.pid, "SIGTERM");
  assert.equal(await first.status, 0);
  await hidden("w_events_list");
  startProgram(t, home);
  assert.deepEqual(placeOf(await shownNote()), [520, 360, 370, 300]);
  assert.deepEqual(placeOf(await shown("w_events_list")), [62, 428, 346, 224]);
});

test("a quick note takes the keyboard from the hub, and comes back where it first opened", async (t) => {
  const home = newHome();
  const first = startProgram(t, home, "--minimized");
  await hubByHotkey("ctrl+alt+l");
  const hub = shownWindows().hub;

  xdotool("key", "ctrl+alt+n");
  const note = await shownNote();
  await focused(note);
  await x11.painted(note);
  xdotool("type", " "); // in the hub it would press the focused button
  assert.equal(shownWindows().hub, hub);
  assert.deepEqual(placeOf(note), [420, 160, 330, 270]);

  process.kill(first.pid, "SIGTERM");
  assert.equal(await first.status, 0);
  startProgram(t, home, "--minimized");
  assert.deepEqual(placeOf(await shownNote()), [420, 160, 330, 270]);
});

test("new notes from the bar come back where they first opened", async (t) => {
  const home = newHome();
  const first = startProgram(t, home, "--minimized");
  await x11.painted(await shown("w_popup_bar"));
  const notes = () =>
    Object.fromEntries(
      Object.entries(shownWindows())
        .filter(([label]) => label.startsWith("note_"))
        .map(([label, id]) => [label, placeOf(id)]),
    );
  // Openbox puts a new window into a frame at the corner of the screen and moves the frame to its place only after.
  // A note that reads its place in between is caught in the corner; only some are, so it takes a dozen to see.
  for (let count = 1; count <= 12; count++) {
    click(194, 1012); // "Ghi chú mới"
    await until(`note ${count}`, () => Object.keys(notes()).length === count);
  }
  const opened = notes();

  process.kill(first.pid, "SIGTERM");
  assert.equal(await first.status, 0);
  startProgram(t, home, "--minimized");
  await untilEqual("the notes", notes, opened);
});

test("a page's file field asks in Vietnamese and hands over the chosen file", async (t) => {
  const home = newHome();
  const file = `${home}/lịch.ics`;
  writeFileSync(file, "BEGIN:VCALENDAR\nBEGIN:VEVENT\nDTSTART:20270101\nSUMMARY:Họp lớp\nEND:VEVENT\nEND:VCALENDAR\n");
  startProgram(t, home);
  await x11.painted(await shown("hub"));
  const title = "^Chọn tệp — Orvane Pro$";
  const picker = () => until("the picker", () => xdotool("search", "--onlyvisible", "--name", title), 10);
  await until("the picker of the calendar file", async () => {
    for (const [x, y] of [[1294, 720], [422, 847], [641, 760]]) click(x, y); // "Bắt đầu", "Dữ liệu", "Nhập tệp .ics"
    return picker().catch(() => false);
  });
  x11.screenshot("file-picker");
  await x11.chooseInDialog(title, file);
  await x11.painted(shownWindows().w_events_list); // where "Họp lớp" now shows
  x11.screenshot("file-imported");
});

test("a crashed web process is brought back, as one process for all pages", async (t) => {
  const program = startProgram(t, newHome(), "--minimized");
  const webProcesses = () => run("pgrep", "-P", program.pid, "-f", "WebKitWebProcess").trim().split("\n");
  const widget = await shown("w_events_list");
  await x11.painted(widget);
  const [crashed, ...others] = webProcesses();
  assert.deepEqual(others, []);

  process.kill(Number(crashed), "SIGKILL");
  await until("a new web process", () => !webProcesses().includes(crashed));
  await x11.painted(widget);
  await drag(widget, [1760, 348], [-100, 0], [1512, 328, 296, 224]); // only a living page moves its window
  assert.equal(webProcesses().length, 1);
});
