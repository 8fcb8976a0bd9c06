// What the support starts is ended with its scope, also by a scope that runs its hooks more than once, as the bench
// does after each figure.
import assert from "node:assert/strict";
import test from "node:test";
import { newHome, startBuilt } from "./support/program.mjs";

const running = (pid) => {
  try {
    return process.kill(pid, 0);
  } catch {
    return false;
  }
};

test("each run of a scope's hooks ends what was started since the last run", async (t) => {
  const hooks = [];
  const scope = { after: (hook) => hooks.push(hook) };
  const runHooks = () => Promise.all(hooks.splice(0).map((hook) => hook()));
  const startCore = () => {
    const home = newHome();
    const core = startBuilt(scope, "orvane-headless", ["--data-dir", `${home}/data`], home);
    t.after(() => running(core.pid) && process.kill(-core.pid, "SIGKILL")); // where the scope failed to end it
    return core;
  };

  for (const count of [1, 2, 1]) {
    const cores = Array.from({ length: count }, startCore);
    assert.deepEqual(cores.map(({ pid }) => running(pid)), Array(count).fill(true));
    await runHooks();
    assert.deepEqual(cores.map(({ pid }) => running(pid)), Array(count).fill(false));
  }
});
