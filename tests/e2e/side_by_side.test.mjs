// Desktops that start on one machine at the same moment, as when two runs of the tests meet.
import assert from "node:assert/strict";
import { execFile } from "node:child_process";
import test from "node:test";
import { fileURLToPath } from "node:url";
import { promisify } from "node:util";

const sandbox = fileURLToPath(new URL("../../scripts/sandbox", import.meta.url));
const support = new URL("./support/desktop.mjs", import.meta.url).href;
const startOne = `import { startDesktop } from ${JSON.stringify(support)}; await startDesktop();`;

// A window that asks to be shown while the window manager is still starting waits in its queue until something else
// happens on the display, which on a quiet display is never. How often that is met depends on the timing, so the
// desktops start in rounds, several at once.
test("desktops started side by side each get their window manager and their tray", async () => {
  for (let round = 0; round < 2; round++) {
    const starts = Array.from({ length: 8 }, () =>
      promisify(execFile)(sandbox, ["node", "--input-type=module", "-e", startOne]).then(
        () => "started",
        (failure) => failure.stderr.match(/Error: (.*)/)?.[1] ?? failure.message,
      ),
    );
    assert.deepEqual(await Promise.all(starts), Array(8).fill("started"));
  }
});
