import { mkdtemp, rm } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { type Browser, chromium, type Page } from "playwright-core";
import { afterAll, expect, onTestFinished } from "vitest";
import { Bridge } from "./bridge";
import { type Broadcast, Core } from "./core";
import { servePages } from "./servers";
import { serveVideoScheme } from "./videos";

export interface AppOptions {
  /** Outside origins to replace, as in `{ "https://host": await standIn(...) }`. */
  reroute?: Record<string, string>;
  /** Saved before any page opens, on top of a completed first-run welcome. */
  settings?: object;
}

export interface PageOptions {
  width?: number;
  height?: number;
  /** Starts the page's clock at this local time; `page.clock` then moves it. The core keeps the real time. */
  time?: string;
}

let browser: Promise<Browser> | undefined;
afterAll(async () => (await browser)?.close());

function labelOf(route: string): string {
  const label = route
    .replace(/^widget\//, "w_")
    .replace(/^note\//, "note_")
    .replaceAll("-", "_");
  return label === "alarm" ? "alarm_popup" : label;
}

/**
 * Starts the real core on an empty data folder for the running test, and cleans up after it.
 * The test fails if any of its pages logs an error, throws or breaks the content security policy.
 */
export async function startApp({ reroute, settings }: AppOptions = {}) {
  browser ??= chromium.launch({
    ignoreDefaultArgs: ["--hide-scrollbars"],
    executablePath: process.env.ORVANE_CHROMIUM ?? "/usr/bin/chromium",
  });
  const context = await (await browser).newContext({ locale: "vi-VN", reducedMotion: "reduce" });
  context.setDefaultTimeout(30_000);
  const origin = await servePages();
  const scratchDir = await mkdtemp(join(tmpdir(), "orvane-pages-"));
  const dataDir = join(scratchDir, "data");
  const bridges = new Map<Page, Bridge>();
  const problems: string[] = [];

  const broadcast = (message: Broadcast) => {
    for (const bridge of bridges.values()) bridge.offer(message);
  };
  const startCore = () => Object.assign(new Core(dataDir, reroute), { onBroadcast: broadcast });
  let core = startCore();
  await context.route("http://orvvideo.localhost/**", (route) => serveVideoScheme(route, core, origin).catch(() => {}));

  onTestFinished(async () => {
    const logged = [...problems];
    await context.close();
    await core.stop();
    await rm(scratchDir, { recursive: true, force: true });
    expect(logged).toEqual([]);
  });
  await core.call("save_settings", { settings: { onboarding_completed: true, ...settings } });

  return {
    dataDir,
    /** For the test's own files. */
    scratchDir,
    /** Errors that the pages have logged. A test that expects one removes it. */
    problems,
    get core() {
      return core;
    },
    call: <Result = null>(cmd: string, args?: object) => core.call<Result>(cmd, args),
    broadcast: (event: string, payload: unknown = null) => broadcast({ event, payload }),

    /** A command that no page hears of, as none hears when the core records that a window was moved. */
    async unannounced(cmd: string, args: object) {
      core.onBroadcast = () => {};
      await core.call(cmd, args);
      core.onBroadcast = broadcast;
    },

    /** Opens a window's page by its route, such as "hub" or "widget/weather". */
    async open(route: string, { width = 1120, height = 760, time }: PageOptions = {}): Promise<Page> {
      const page = await context.newPage();
      page.on("pageerror", (error) => problems.push(`${route}: ${error.stack || error.message}`));
      page.on("console", (message) => message.type() === "error" && problems.push(`${route}: ${message.text()}`));
      const bridge = new Bridge(page, () => core, broadcast);
      bridges.set(page, bridge);
      await bridge.install(labelOf(route));
      await page.setViewportSize({ width, height });
      if (time) await page.clock.install({ time: new Date(time) });
      await page.goto(`${origin}/index.html#${route}`);
      return page;
    },

    /** The arguments of each call of `cmd` that the page has made, window operations included. */
    callsOf: (page: Page, cmd: string) =>
      (bridges.get(page)?.calls ?? []).filter((call) => call.cmd === cmd).map((call) => call.args),

    dropFiles: (page: Page, paths: string[], x = 10, y = 10) =>
      bridges.get(page)?.deliver({ event: "file-drop", payload: { paths, x, y } }),

    /** What the backup file dialogs opened from this page answer from now on: a path, or null for a cancel. */
    willPickBackup: (page: Page, path: string | null) => {
      const bridge = bridges.get(page);
      if (bridge) bridge.backupPick = path;
    },

    /** Keeps the core's answers to `cmd` from the page until the function that it answers is called. */
    holdAnswers: (page: Page, cmd: string) => bridges.get(page)?.hold(cmd) ?? (() => {}),

    /** Tells the page, as the Linux shell does, that the text at `url` was written to a file called `name`. */
    reportSaved: (page: Page, url: string, name: string) =>
      bridges.get(page)?.deliver({ event: "file-saved", payload: { url, name } }),

    /** Starts the core again on the same data; open pages carry on with the new one. */
    async restartCore() {
      await core.stop();
      core = startCore();
    },
  };
}

export type App = Awaited<ReturnType<typeof startApp>>;
