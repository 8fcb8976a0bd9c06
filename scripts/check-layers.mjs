// Checks the C++ files named on standard input against the rules of docs/architecture.md.
import { readFileSync } from "node:fs";

const rows = [
  ["base", "json"],
  ["records", "lunar", "platform"],
  ["recurrence"],
  ["db", "settings", "shell"],
  ["alarm", "windows_mgr", "feeds", "importer", "backup", "vault", "attachments", "sync_google", "live_wallpaper"],
  ["commands"],
  ["app"],
];
const sideways = {
  json: ["base"],
  settings: ["db"],
  windows_mgr: ["alarm"],
  live_wallpaper: ["windows_mgr"],
  backup: ["importer", "feeds"],
};
const systemFolder = /^src\/(platform\/(windows|linux)|shell\/(webview2|webkitgtk))\//;
const systemTestFolder = /^(tests|bench)\/(.*\/)?(windows|linux|webview2|webkitgtk)\//;
// Standard headers have neither a folder nor an extension.
const portableHeader = /^([a-z_]+|(fmt|tl|date|nlohmann|boost|brotli|gtest|gmock|benchmark|fuzzer|libical|unicode)\/.+|utf8\.h|sqlite3\.h)$/;
// These lose wake-ups in the libstdc++ of MinGW 12.
const deadlocking = /<(semaphore|latch|barrier|stop_token)>|std::(jthread|stop_callback|condition_variable_any|atomic_wait)|\.wait\((true|false|\d+)\)/;

const rowOf = (folder) => rows.findIndex((row) => row.includes(folder));

function faultOf(file, line) {
  const mayTouchSystem = systemFolder.test(file) || systemTestFolder.test(file);
  if (deadlocking.test(line)) return "this waiting primitive deadlocks under MinGW; use a mutex and a condition variable";
  if (!mayTouchSystem && /\b(_WIN32|__linux__)\b/.test(line)) return "a system conditional outside the platform folders";

  const outside = line.match(/^#include <(.+)>/)?.[1];
  if (outside && !mayTouchSystem && !portableHeader.test(outside)) return "a system header outside the platform folders";

  const own = line.match(/^#include "(.+)"/)?.[1];
  if (!own || !file.startsWith("src/")) return null;
  if (!mayTouchSystem && systemFolder.test(`src/${own}`)) return "portable code includes one system's header";
  const [from, to] = [file.split("/")[1], own.split("/")[0]];
  if (rowOf(to) < 0) return "includes start with a folder of src/";
  return from === to || rowOf(to) < rowOf(from) || sideways[from]?.includes(to) ? null : `${from} may not use ${to}`;
}

for (const file of readFileSync(0, "utf8").split("\n").filter(Boolean)) {
  readFileSync(file, "utf8")
    .split("\n")
    .forEach((line, index) => {
      const fault = faultOf(file, line);
      if (!fault) return;
      console.error(`${file}:${index + 1}: ${fault}`);
      process.exitCode = 1;
    });
}
