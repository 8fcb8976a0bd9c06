// mark-installer-kind.mjs PROGRAM COPY KIND: writes a copy of the program that knows which installer it came in.
// The marker is the one that src/shell/bundle_type.cpp reads.
import { readFileSync, writeFileSync } from "node:fs";

const [program, copy, kind] = process.argv.slice(2);
const blank = "ORVANE_INSTALLER_KIND=____;";
const marked = blank.replace("____", kind);
const bytes = readFileSync(program);
const at = bytes.indexOf(blank);
if (at < 0 || at !== bytes.lastIndexOf(blank)) throw new Error(`${program} must hold the marker exactly once`);
if (marked.length !== blank.length) throw new Error("the kind must have four letters");
bytes.write(marked, at);
writeFileSync(copy, bytes);
