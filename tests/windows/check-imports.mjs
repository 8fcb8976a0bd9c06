// check-imports.mjs OBJDUMP PROGRAM: one import that Windows 7 lacks keeps the program from starting there, and
// MinGW's headers let some through. So each import must be on a list of those known to exist.
import { execFileSync } from "node:child_process";
import { readFileSync } from "node:fs";

const [objdump, program] = process.argv.slice(2);
const list = "windows7-imports.txt";

function* knownImports() {
  let library;
  for (const word of readFileSync(new URL(list, import.meta.url), "utf8").replace(/#.*/g, "").split(/\s+/)) {
    if (word.startsWith("[")) library = word.slice(1, -1);
    else yield `${library} ${word}`;
  }
}

function* imports() {
  const headers = execFileSync(objdump, ["-p", program], { encoding: "utf8", maxBuffer: 2 ** 28 });
  for (const [, library, table] of headers.matchAll(/DLL Name: (\S+)\n.*\n((?:.+\n)+)/g)) {
    for (const [, name] of table.matchAll(/(\S+)\s*$/gm)) yield `${library.toLowerCase()} ${name}`;
  }
}

const known = new Set(knownImports());
const found = [...imports()];
if (found.length === 0) throw new Error(`found no imports in ${program}`);
const unknown = found.filter((entry) => !known.has(entry));
if (unknown.length > 0) {
  console.error(`Add these to ${list} if Windows 7 has them, or else load them at run time:\n${unknown.join("\n")}`);
  process.exitCode = 1;
}
