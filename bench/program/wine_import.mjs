// wine_import.mjs: the import of the large calendar by the Windows program under Wine, beside the Linux program on the
// same way in and beside libical's parse. Runs inside scripts/sandbox --wine.
import { execFileSync } from "node:child_process";
import { mkdtempSync } from "node:fs";
import { fileURLToPath } from "node:url";
import { startDriver } from "./driver.mjs";

const build = fileURLToPath(new URL("../../build", import.meta.url));
const text = execFileSync(`${build}/release/orvane-large-ics`, { encoding: "utf8", maxBuffer: 1 << 28 });
const median = (values) => values.sort((a, b) => a - b)[values.length >> 1];
const programs = {
  "Windows under Wine": ["wine", `${build}/windows/orvane-headless.exe`],
  Linux: [`${build}/release/orvane-headless`],
};

function libicalMilliseconds() {
  const args = ["--benchmark_filter=^import_libical$", "--benchmark_format=json"];
  const { benchmarks } = JSON.parse(execFileSync(`${build}/release/orvane-bench`, args, { encoding: "utf8" }));
  return benchmarks[0].real_time;
}

/** The milliseconds of one import into a new data folder, through the driver; the program's start is not counted. */
async function importOnce([command, ...args]) {
  const home = mkdtempSync(`${process.env.HOME}/import-`);
  const { call, end } = startDriver(command, [...args, "--data-dir", "data"], { cwd: home });
  await call("list_events");
  const begun = performance.now();
  await call("import_ics_text", { icsText: text });
  const elapsed = performance.now() - begun;
  await end();
  return elapsed;
}

// Their rounds take turns, so that both meet the same load.
const times = Object.fromEntries(Object.keys(programs).map((name) => [name, []]));
for (let round = 0; round < 5; round++) {
  for (const [name, program] of Object.entries(programs)) times[name].push(await importOnce(program));
}
const libical = libicalMilliseconds();
const figures = Object.entries(times).map(([name, values]) => {
  const ours = median(values);
  return `${name} ${ours.toFixed(0)} ms (× ${(ours / libical).toFixed(1)})`;
});
const figure = "import and store 10,000 events, through the driver";
console.log(`${figure.padEnd(52)}${figures.join("; ")}; libical's parse ${libical.toFixed(0)} ms`);
