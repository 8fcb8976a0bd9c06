import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import { before, test } from "node:test";
import { hidden, placeOf, run, screenshot, shown, shownWindows, stackingOrder, startDesktop, xdotool } from "./support/desktop.mjs";
import { newHome, startAutomated, startProgram } from "./support/program.mjs";
import { until, untilEqual, untilSeen } from "./support/wait.mjs";

before(() => startDesktop());

function makeVideo(path, source) {
  run("ffmpeg", "-f", "lavfi", "-i", `${source}:size=480x270:rate=12:duration=2`, "-pix_fmt", "yuv420p", "-g", 6, path);
  return path;
}

/** A strip on the left, which neither the hub nor a widget covers. */
const lookAtDesktop = (format) => run("import", "-window", "root", "-crop", "200x900+20+0", "-format", format, "info:");
/** The strip's mean red, green and blue, from 0 to 1. */
const desktopColour = () => lookAtDesktop("%[fx:mean.r] %[fx:mean.g] %[fx:mean.b]").split(" ").map(Number);
const blue = ([red, green, blue]) => blue > 0.9 && red < 0.1 && green < 0.1;

async function seeItMove() {
  const pictures = new Set();
  const count = () => pictures.add(lookAtDesktop("%#")).size;
  await untilSeen("the desktop to show five different pictures", count, (different) => different > 4);
}

test("a video plays behind the widgets, rests behind a full-screen window, and is switched by its hotkey", async (t) => {
  const home = newHome();
  const program = await startAutomated(t, home);
  const hub = await program.page("hub");
  const paths = [makeVideo(`${home}/Phố đêm.mp4`, "testsrc=n=0"), makeVideo(`${home}/xanh.webm`, "color=c=blue")];
  const [moving] = await hub.call("add_dropped_live_wallpapers", { paths });
  await hub.call("apply_live_wallpaper", { id: moving.id });

  const window = await shown("live_wallpaper");
  await untilEqual("the wallpaper's place", () => placeOf(window), [0, 0, 1920, 1080]);
  assert.equal(stackingOrder()[0], window);
  await seeItMove();
  screenshot("wallpaper");

  const page = await program.page("live-wallpaper");
  const video = (key) => page.evaluate((key) => document.querySelector("video")[key], key);
  const played = { loops: 0, position: 0 };
  const play = async () => {
    const earlier = played.position;
    played.position = await video("currentTime");
    if (played.position < earlier - 0.5) played.loops++;
    return played;
  };
  await untilSeen("the video to start over twice", play, ({ loops }) => loops === 2);

  const other = spawn("xev", ["-name", "film"], { stdio: "ignore" });
  t.after(() => other.kill());
  await until("the other window", () => run("wmctrl", "-a", "film") === "");
  run("wmctrl", "-r", "film", "-b", "add,fullscreen");
  await untilEqual("the pause", () => video("paused"), true);
  assert.equal((await hub.call("get_live_wallpaper_status")).pause_reason, "fullscreen");
  other.kill();
  await untilEqual("the pause", () => video("paused"), false);
  await seeItMove();

  xdotool("key", "ctrl+alt+w");
  await untilSeen("the next video, in blue", desktopColour, blue);

  await hub.call("save_settings", { settings: { onboarding_completed: true } });
  await hub.call("open_hub_section", { tab: "wallpaper" });
  await until("the thumbnails", async () => (await hub.call("get_live_wallpaper_catalog")).at(-1).thumb_url);
  await until("the thumbnails to show", () => hub.evaluate(() => document.querySelector(".wallpaper-own img").naturalWidth));
  screenshot("wallpaper-section");

  await program.end();
  await hidden("live_wallpaper");
  startProgram(t, home, "--minimized");
  const wallpaper = () => ({ windows: shownWindows(), colour: desktopColour() });
  const started = ({ windows, colour }) => windows.live_wallpaper && blue(colour);
  await untilSeen("the wallpaper to start with the program", wallpaper, started);
});
