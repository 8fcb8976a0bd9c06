import { readdirSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { gzipSync } from "node:zlib";
import { expect, test } from "vitest";

const ASSETS = join(import.meta.dirname, "../dist/assets");

// The program packs them with Brotli, which is smaller still.
test("the script and style of all pages stay under 200 KB compressed", () => {
  const sizes = readdirSync(ASSETS).map((name) => gzipSync(readFileSync(join(ASSETS, name))).length);
  expect(sizes.reduce((sum, size) => sum + size)).toBeLessThan(200_000);
});
