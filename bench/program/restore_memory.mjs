// restore_memory.mjs: the peak memory of the program while it imports a calendar file at the import's 25 MB limit,
// and while it restores the backup that this data makes (about 110 MB), from its file and as a text. Each figure is
// taken in a program of its own, on the Linux release build through the driver.
import { copyFileSync, mkdtempSync, readFileSync, statSync } from "node:fs";
import { join } from "node:path";
import { fileURLToPath } from "node:url";
import { startDriver } from "./driver.mjs";

const driver = fileURLToPath(new URL("../../build/release/orvane-headless", import.meta.url));
const mebibytes = (bytes) => `${(bytes / 2 ** 20).toFixed(0)} MB`;

// Events as another calendar program writes them, each with a line of description, up to the import's limit.
function calendarAtTheLimit() {
  const most = 25 * 2 ** 20;
  const lines = ["BEGIN:VCALENDAR", "VERSION:2.0", "PRODID:-//Bench//VI"];
  let size = 0;
  for (let index = 0; size < most - 400; index++) {
    const day = String(1 + (index % 28)).padStart(2, "0");
    const event = [
      "BEGIN:VEVENT",
      `UID:bench-${index}@example.vn`,
      `DTSTART:2025${String(1 + (index % 12)).padStart(2, "0")}${day}T090000`,
      `DTEND:2025${String(1 + (index % 12)).padStart(2, "0")}${day}T100000`,
      `SUMMARY:Họp nhóm số ${index}`,
      `DESCRIPTION:Nội dung cuộc họp ${index}, mang theo tài liệu.`,
      "END:VEVENT",
    ];
    size += Buffer.byteLength(event.join("\r\n")) + 2;
    lines.push(...event);
  }
  lines.push("END:VCALENDAR");
  return `${lines.join("\r\n")}\r\n`;
}

function peakBytes(pid) {
  const status = readFileSync(`/proc/${pid}/status`, "utf8");
  return Number(/VmHWM:\s+(\d+) kB/.exec(status)[1]) * 1024;
}

/** Starts the driver on `dataDir`; `run` gets a call function. Answers the growth of peak memory during `run`. */
async function measure(dataDir, run) {
  const { core, call, end } = startDriver(driver, ["--data-dir", dataDir]);
  await call("save_settings", { settings: { onboarding_completed: true, auto_backup_enabled: false } });
  const before = peakBytes(core.pid);
  const answer = await run(call);
  const grown = peakBytes(core.pid) - before;
  await end();
  return { grown, answer };
}

const scratch = mkdtempSync(join(process.env.HOME, "restore-memory-"));
const calendar = calendarAtTheLimit();
const imported = await measure(join(scratch, "source"), (call) => call("import_ics_text", { icsText: calendar }));
const backedUp = await measure(join(scratch, "source"), (call) => call("run_local_backup_now"));
// Apart from the folder that each restore's own safety backup writes to.
const document = join(scratch, "backup.json");
copyFileSync(join(backedUp.answer.backup_dir, "Orvane_Latest_Backup.json"), document);
const fromFile = await measure(join(scratch, "from-file"), (call) => call("restore_backup_file", { path: document }));
const over = await measure(join(scratch, "source"), (call) => call("restore_backup_file", { path: document }));
const fromText = await measure(join(scratch, "from-text"), (call) =>
  call("restore_backup_json", { jsonStr: readFileSync(document, "utf8") }),
);

const sizes = `${mebibytes(Buffer.byteLength(calendar))}, ${imported.answer} events`;
console.log(`calendar file ${sizes}; its backup ${mebibytes(statSync(document).size)}. Growth of peak memory:`);
console.log(`  import of the calendar file               +${mebibytes(imported.grown)}`);
console.log(`  local backup of that data                 +${mebibytes(backedUp.grown)}`);
console.log(`  restore of the backup from its file       +${mebibytes(fromFile.grown)}`);
console.log(`  the same over the data, with its safety backup +${mebibytes(over.grown)}`);
console.log(`  restore of the backup as a text           +${mebibytes(fromText.grown)}`);
