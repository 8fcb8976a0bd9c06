// cost.mjs [FIGURE...]: what the whole program costs, beside the bare web view. Runs inside scripts/sandbox.
import { loadavg } from "node:os";
import { setTimeout as pause } from "node:timers/promises";
import { hidden, startDesktop } from "../../tests/e2e/support/desktop.mjs";
import { newHome, startAutomated, startBuilt } from "../../tests/e2e/support/program.mjs";
import { cpuSeconds, mebibytes, programMebibytes } from "./processes.mjs";

// The weather and stock widgets must not reach the network from here.
process.env.https_proxy = "http://127.0.0.1:9";

const endings = [];
const scope = { after: (end) => endings.push(end) };
const start = (program, args, home = newHome()) => startBuilt(scope, program, args, home);
const report = (figure, text) => console.log(`${figure.padEnd(51)} ${text}`);
const median = (values) => values.sort((a, b) => a - b)[values.length >> 1];

function startCore(home) {
  const core = start("orvane-headless", ["--data-dir", `${home}/.local/share/vn.orvane.pro`], home);
  const call = async (cmd, args) => {
    core.input.write(`${JSON.stringify({ id: 1, cmd, args })}\n`);
    for (;;) {
      const line = await core.nextLine();
      if (line.startsWith('{"id":1,"ok"')) return JSON.parse(line).ok;
      if (line.startsWith('{"id"')) throw new Error(line);
    }
  };
  return { ...core, call };
}

/** The home of a user who is past the welcome. */
async function preparedHome(prepare = async () => {}) {
  const home = newHome();
  const core = startCore(home);
  await core.call("save_settings", { settings: { ...(await core.call("get_settings")), onboarding_completed: true } });
  await prepare(core.call);
  core.input.end();
  await core.status;
  return home;
}

const day = (daysAgo) => new Date(Date.now() - daysAgo * 86_400_000).toISOString().slice(0, 10);

/** They start over the past ten years: 60 % once, 5 % daily, 15 % weekly, 10 % monthly, 10 % yearly. */
function homeWithEvents(count) {
  const rules = [...Array(12).fill(""), "DAILY", "WEEKLY", "WEEKLY", "WEEKLY", "MONTHLY", "MONTHLY", "YEARLY", "YEARLY"];
  const events = Array.from({ length: count }, (_, n) => {
    const start = day((n * 7919) % 3650).replaceAll("-", "");
    const rule = rules[n % 20] && `RRULE:FREQ=${rules[n % 20]}\n`;
    return `BEGIN:VEVENT\nUID:${n}\nSUMMARY:Sự kiện ${n}\nDTSTART:${start}T090000\n${rule}END:VEVENT\n`;
  });
  return preparedHome((call) => call("import_ics_text", { icsText: `BEGIN:VCALENDAR\n${events.join("")}END:VCALENDAR\n` }));
}

/** Runs in the hub: the milliseconds from the click until the frame with the new month's events is done. */
async function turnMonth(button) {
  const grid = document.querySelector("[role=grid]");
  const [before, start] = [grid.ariaLabel, performance.now()];
  document.querySelector(`[aria-label='${button}']`).click();
  do await new Promise(requestAnimationFrame);
  while (grid.ariaLabel === before || grid.ariaBusy === "true");
  await new Promise((resolve) => setTimeout(resolve));
  return performance.now() - start;
}

/** Medians of the seconds until each program's first line. Their rounds take turns, so that both meet the same load. */
async function secondsUntilLine(...launches) {
  const times = launches.map(() => []);
  for (let round = 0; round < 7; round++) {
    for (const [index, launch] of launches.entries()) {
      const begun = performance.now();
      const [program, teller = program] = launch();
      await teller.nextLine();
      times[index].push((performance.now() - begun) / 1000);
      await program.end();
      await hidden("hub");
      await pause(1000);
    }
  }
  return times.map(median);
}

async function settledMebibytes(program) {
  await pause(40_000);
  const size = programMebibytes(program.pid);
  await program.end();
  return size;
}

const figures = {
  async start() {
    const home = await preparedHome();
    const firstWeek = ["560", "280", "300", "40"];
    // A page is painted some way after its script has run: the blank page is also timed until its text shows.
    const [blank, blankPainted, ours] = await secondsUntilLine(
      () => [start("orvane-blank-views", ["1"], home)],
      () => [start("orvane-blank-views", ["1", "text"], home), start("orvane-paint-watch", firstWeek)],
      () => [start("orvane", [], home), start("orvane-paint-watch", firstWeek)],
    );
    const against = (reference) => `${reference.toFixed(2)} s (× ${(ours / reference).toFixed(2)})`;
    report("start to the hub's painted month", `${ours.toFixed(2)} s; a blank page answers after ${against(blank)} and shows its text after ${against(blankPainted)} (load ${loadavg()[0].toFixed(1)})`);
  },

  // Only the month in the direction of the last turn is fetched ahead, and the last few shown are kept. A change of the
  // events drops what is kept, so that the last way turns to months that are neither.
  async month() {
    const ways = {
      "turning about": ["Tháng sau", "Tháng trước"],
      "paging on": ["Tháng sau", "Tháng sau"],
      "to a month not at hand": ["Tháng sau", "Tháng trước"],
    };
    const forget = () => orvaneHost.call("plugin:event/emit", { event: "events-changed", payload: null });
    for (const count of [1000, 10_000]) {
      const program = await startAutomated(scope, await homeWithEvents(count));
      const hub = await program.page("hub");
      await pause(5000);
      for (const [way, buttons] of Object.entries(ways)) {
        const times = [];
        const fresh = way === "to a month not at hand";
        for (let turn = 0; turn < 7; turn++) {
          // Once the shown month has been asked for again.
          if (fresh) await hub.evaluate(forget);
          times.push(await pause(fresh ? 2500 : 1500).then(() => hub.evaluate(turnMonth, buttons[turn % 2])));
        }
        report(`month switch, ${count} events, ${way}`, `${median(times).toFixed(0)} ms`);
      }
      await program.end();
      await hidden("hub");
    }
  },

  async memory() {
    const home = await preparedHome(async (call) => {
      await call("apply_widget_pack", { enabledIds: (await call("list_widgets")).map((widget) => widget.widget_id) });
    });
    const [blank] = await settledMebibytes(start("orvane-blank-views", ["16"]));
    const [ours, kind] = await settledMebibytes(start("orvane", [], home));
    report(`memory (${kind}), hub and all 15 widgets`, `${ours.toFixed(0)} MiB; 16 blank views ${blank.toFixed(0)} MiB (× ${(ours / blank).toFixed(2)})`);
  },

  async idle() {
    const program = start("orvane", ["--minimized"], await preparedHome());
    await pause(60_000);
    const before = cpuSeconds(program.pid);
    await pause(60_000);
    report("idle CPU, hub hidden, default widgets", `${(((cpuSeconds(program.pid) - before) / 60) * 100).toFixed(2)} % of a core`);
  },

  async core() {
    const homes = { empty: await preparedHome(), "10,000 events": await homeWithEvents(10_000) };
    for (const [name, home] of Object.entries(homes)) {
      const core = startCore(home);
      await core.call("list_events");
      await core.call("list_occurrences", { fromDate: day(41), toDate: day(0) });
      await pause(12_000); // past a reminder tick and the day's backup
      report(`native core, resident, ${name}`, `${mebibytes(core.pid, "Rss").toFixed(1)} MiB`);
    }
  },

  async notes() {
    const program = await startAutomated(scope, await preparedHome());
    const hub = await program.page("hub");
    const rounds = async (count) => {
      const [note] = await orvaneHost.call("list_notes");
      for (let round = 0; round < count; round++) {
        await orvaneHost.call("open_note_window", { id: note.id });
        await new Promise((resolve) => setTimeout(resolve, 200));
        await orvaneHost.call("save_note", { note: { ...note, content: `Lần ${round}`, is_open: true } });
        await orvaneHost.call("close_all_note_windows");
      }
    };
    const sizes = [];
    let kind;
    for (let done = 20; done <= 1000; done += 20) {
      await hub.evaluate(rounds, 20);
      if (done % 200 !== 0) continue;
      await pause(5000);
      const [size, measured] = programMebibytes(program.pid);
      sizes.push(size.toFixed(0));
      kind = measured;
    }
    report(`memory (${kind}) after 200, 400 … 1,000 note rounds`, `${sizes.join(", ")} MiB`);
  },
};

await startDesktop();
for (const name of process.argv.length > 2 ? process.argv.slice(2) : Object.keys(figures)) {
  try {
    await figures[name]();
  } finally {
    await Promise.all(endings.splice(0).map((end) => end()));
  }
}
