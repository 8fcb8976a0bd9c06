import { expect, test } from "vitest";
import { startCore } from "./support/core";
import { standIn } from "./support/servers";

test("quitting ends the process cleanly while requests are waiting for an answer", async () => {
  let waiting = 0;
  const silent = await standIn(() => new Promise(() => waiting++));
  const core = await startCore({ "https://query1.finance.yahoo.com": silent });

  // Left to run into their time limits, these would take two minutes.
  const symbols = Array.from({ length: 20 }, (_, index) => `S${index}`);
  core.send("get_stock_quotes", { symbols }, () => {});
  await expect.poll(() => waiting).toBeGreaterThan(0);
  core.send("quit_app", {}, () => {});

  expect(await core.exitStatus()).toBe(0);
  expect(waiting).toBeLessThan(symbols.length);
});
