// case-table UNICODE_FOLDER OUTPUT: writes the full upper- and lower-case mappings of the Unicode data as a C++
// source file. The simple mappings of UnicodeData.txt, replaced by those of SpecialCasing.txt that hold in every
// language and every context (ß to SS, ligatures, İ to i̇); Turkish, Lithuanian and final sigma are left out.
import { readFileSync, writeFileSync } from "node:fs";

const [folder, output] = process.argv.slice(2);
const lines = (name) =>
  readFileSync(`${folder}/${name}`, "utf8")
    .split("\n")
    .map((line) => line.replace(/#.*/, "").trim())
    .filter((line) => line !== "");
const characters = (field) =>
  field
    .trim()
    .split(/\s+/)
    .filter((code) => code !== "")
    .map((code) => parseInt(code, 16));

const upper = new Map();
const lower = new Map();
for (const line of lines("UnicodeData.txt")) {
  const fields = line.split(";");
  const code = parseInt(fields[0], 16);
  if (fields[12]) upper.set(code, characters(fields[12]));
  if (fields[13]) lower.set(code, characters(fields[13]));
}
for (const line of lines("SpecialCasing.txt")) {
  const [code, small, , capital, condition] = line.split(";");
  if (condition !== undefined && condition.trim() !== "") continue;
  upper.set(parseInt(code, 16), characters(capital));
  lower.set(parseInt(code, 16), characters(small));
}

const widest = 3;
const rows = (mappings) =>
  [...mappings]
    .filter(([code, to]) => to.length !== 1 || to[0] !== code)
    .sort(([a], [b]) => a - b)
    .map(([code, to]) => {
      if (to.length > widest) throw new Error(`U+${code.toString(16)} maps to more than ${widest} characters`);
      return `    {0x${code.toString(16)}, {${to.map((c) => `0x${c.toString(16)}`).join(", ")}}},`;
    })
    .join("\n");

writeFileSync(
  output,
  `// Made by scripts/case-table.mjs from the Unicode data. Do not edit.
#include "base/case_table.h"

namespace orvane {

static constexpr CaseMapping upper_rows[] = {
${rows(upper)}
};

static constexpr CaseMapping lower_rows[] = {
${rows(lower)}
};

std::span<const CaseMapping> upper_case_mappings() {
  return upper_rows;
}

std::span<const CaseMapping> lower_case_mappings() {
  return lower_rows;
}

}  // namespace orvane
`,
);
