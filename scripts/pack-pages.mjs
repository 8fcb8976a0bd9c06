// pack-pages DIST OUTPUT: writes the built pages, Brotli-compressed, as a C++ source file.
import { createHash } from "node:crypto";
import { readdirSync, readFileSync, writeFileSync } from "node:fs";
import { brotliCompressSync, constants } from "node:zlib";

const [dist, output] = process.argv.slice(2);

const keysUnder = (folder) =>
  readdirSync(dist + folder, { withFileTypes: true }).flatMap((entry) =>
    entry.isDirectory() ? keysUnder(`${folder}/${entry.name}`) : [`${folder}/${entry.name}`],
  );

const literal = (bytes) => `"${[...bytes].map((byte) => `\\${byte.toString(8).padStart(3, "0")}`).join("")}"sv`;

const files = keysUnder("")
  .sort()
  .map((key) => ({ key, bytes: readFileSync(dist + key) }));

const assets = files.map(({ key, bytes }) => {
  const quality = /\.(woff2|png)$/.test(key) ? 1 : 11; // those are compressed already
  const packed = brotliCompressSync(bytes, { params: { [constants.BROTLI_PARAM_QUALITY]: quality } });
  return `{${JSON.stringify(key)}, ${literal(packed)}},`;
});

const hashes = files
  .filter(({ key }) => key.endsWith(".js"))
  .map(({ bytes }) => `"'sha256-${createHash("sha256").update(bytes).digest("base64")}'",`);

writeFileSync(
  output,
  `#include "shell/packed_pages.h"
using namespace std::string_view_literals;
static constexpr orvane::PackedAsset assets[] = {\n${assets.join("\n")}\n};
static constexpr std::string_view script_hashes[] = {\n${hashes.join("\n")}\n};
orvane::PackedPages orvane::packed_pages() { return {assets, script_hashes}; }
`,
);
