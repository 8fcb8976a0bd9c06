// An X11 desktop on the sandbox's display, and the ways a person looks at it and handles it.
import { execFileSync, spawn } from "node:child_process";
import { mkdirSync } from "node:fs";
import { untilEqual, untilSeen } from "./wait.mjs";

export const run = (program, ...args) =>
  execFileSync(program, args.map(String), { encoding: "utf8", stdio: ["ignore", "pipe", "ignore"] });
export const xdotool = (...args) => run("xdotool", ...args).trim();

/** Starts a window manager, a compositor and a tray, which leave 1920 × 1040 to work in. They end with the display. */
export async function startDesktop({ compositor = true } = {}) {
  const start = (program, ...args) => spawn(program, args, { stdio: "ignore" }).unref();
  start("openbox");
  await windowManagerAnswers();
  if (compositor) start("xcompmgr");
  start("trayer", "--edge", "bottom", "--align", "right", "--height", "40", "--SetPartialStrut", "true");
  await untilSeen("the tray", () => run("xprop", "-root", "_NET_WORKAREA"), (area) => area.includes("1920, 1040"));
}

// The window manager names itself on the display some way before its start is done, and a window that asks to be
// shown meanwhile waits in its queue until some later event on the display wakes it, which on a quiet display may
// never come. So it is ready once it has carried out a request, here to show the desktop and to stop again. Each try
// asks anew, since a request made during the start waits too, until the next one wakes it.
async function windowManagerAnswers() {
  for (const [state, shows] of [["on", 1], ["off", 0]]) {
    await untilSeen(
      `the window manager to ${state === "on" ? "show" : "stop showing"} the desktop`,
      () => run("wmctrl", "-k", state) + run("xprop", "-root", "_NET_SHOWING_DESKTOP"),
      (seen) => seen.trim().endsWith(`= ${shows}`),
    );
  }
}

export const property = (id, name) => run("xprop", "-id", id, name);

/** The windows that the window manager knows, lowest first. */
export function stackingOrder() {
  return (run("xprop", "-root", "_NET_CLIENT_LIST_STACKING").match(/0x\w+/g) ?? []).map(Number);
}

/** Our visible windows by label. */
export function shownWindows() {
  const shown = {};
  for (const id of stackingOrder()) {
    const label = property(id, "WM_WINDOW_ROLE").match(/"(.*)"/)?.[1];
    if (label && run("xwininfo", "-id", id).includes("IsViewable")) shown[label] = id;
  }
  return shown;
}

export const shown = (label) => untilSeen(`window ${label}`, shownWindows, (windows) => windows[label]);
export const hidden = (label) => untilSeen(`window ${label} to go`, shownWindows, (windows) => !windows[label]);
export const focused = (id) => untilEqual("the focus", () => Number(xdotool("getwindowfocus")), id);

/** [x, y, width, height] */
export function placeOf(id) {
  const facts = run("xwininfo", "-id", id);
  return ["Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"].map((name) =>
    Number(facts.match(new RegExp(`${name}: +(-?\\d+)`))[1]),
  );
}

export function click(x, y, button = 1) {
  xdotool("mousemove", x, y, "click", button);
}

/** Presses at a point of the screen, pulls by [dx, dy], and lets go once the window has reached `expected`. */
export async function drag(id, [x, y], [dx, dy], expected) {
  xdotool("mousemove", x, y, "mousedown", 1);
  try {
    await untilEqual(
      "the dragged window",
      () => {
        xdotool("mousemove", x + dx + 1, y + dy, "sleep", 0.05, "mousemove", x + dx, y + dy, "sleep", 0.05);
        return placeOf(id);
      },
      expected,
    );
  } finally {
    xdotool("mouseup", 1);
  }
}

/** Saves the whole screen when ORVANE_SCREENSHOTS names a folder. */
export function screenshot(name) {
  const folder = process.env.ORVANE_SCREENSHOTS;
  if (!folder) return;
  mkdirSync(folder, { recursive: true });
  run("import", "-window", "root", `${folder}/${name}.png`);
}

/** Waits until the window shows text, which takes many shades. */
export function painted(id) {
  const shades = () => Number(run("import", "-silent", "-window", id, "-format", "%k", "info:"));
  return untilSeen("a painted page, of more than 150 shades", shades, (count) => count > 150);
}

/** The titles of the windows that show, by window. */
function shownTitles() {
  const titles = {};
  for (const id of xdotool("search", "--onlyvisible", "--name", ".").split("\n").filter(Boolean).map(Number)) {
    titles[id] = xdotool("getwindowname", id);
  }
  return titles;
}

/** Types a path into our file dialog, whose title matches a pattern, and confirms it, or with none leaves it by Esc. */
export async function chooseInDialog(title, path) {
  const withTitle = (titles) => Object.keys(titles).find((id) => new RegExp(title).test(titles[id]));
  const dialog = Number(await untilSeen(`the dialog "${title}"`, shownTitles, withTitle));
  xdotool("windowactivate", "--sync", dialog);
  if (path) xdotool("key", "ctrl+a", "type", "--delay", 30, path);
  const afterKey = () => xdotool("key", path ? "Return" : "Escape", "sleep", 0.5) || shownTitles();
  await untilSeen(`the dialog "${title}" to close`, afterKey, (titles) => !(dialog in titles));
}
