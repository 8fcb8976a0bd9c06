// Starts the real program, plainly or under WebKitWebDriver. It is ended with the test.
import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import { once } from "node:events";
import { mkdtempSync } from "node:fs";
import { createServer } from "node:net";
import { createInterface } from "node:readline";
import { fileURLToPath } from "node:url";
import { until, untilSeen } from "./wait.mjs";

const built = process.env.ORVANE_PROGRAMS ?? fileURLToPath(new URL("../../../build/release", import.meta.url));

export const newHome = () => mkdtempSync(`${process.env.HOME}/user-`);

const startedBy = new WeakMap();

// In one hook, since node runs no hook after one that failed. GTK reports a wrong call only on standard error, and
// carries on. A scope may run its hooks more than once, as the bench does after each figure: what starts after a run
// of the hooks registers a hook again.
function endWithTest(test, started) {
  if (!startedBy.has(test)) {
    const all = [];
    startedBy.set(test, all);
    test.after(async () => {
      startedBy.delete(test);
      for (const { end } of all) await end();
      assert.deepEqual(all.flatMap(({ criticals }) => criticals()), [], "wrong calls reported by GTK");
    });
  }
  startedBy.get(test).push(started);
}

function startProcess(test, program, args, home) {
  const env = { ...process.env, HOME: home, TZ: "Asia/Ho_Chi_Minh", NO_AT_BRIDGE: "1", GIO_USE_VFS: "local" };
  const child = spawn(program, args, { env, detached: true, stdio: ["pipe", "pipe", "pipe"] });
  const lines = createInterface(child.stdout)[Symbol.asyncIterator]();
  let errors = "";
  child.stderr.on("data", (chunk) => {
    errors += chunk;
    process.stderr.write(chunk);
  });
  const status = once(child, "exit").then(([code, signal]) => code ?? signal);
  const end = async () => {
    try {
      process.kill(-child.pid, "SIGKILL");
    } catch {
      return; // it has ended by itself
    }
    await status;
  };
  endWithTest(test, { end, criticals: () => errors.split("\n").filter((line) => line.includes("-CRITICAL **")) });
  return { pid: child.pid, status, end, input: child.stdin, nextLine: async () => (await lines.next()).value };
}

export const startBuilt = (test, name, args, home) => startProcess(test, `${built}/${name}`, args, home);
export const startProgram = (test, home, ...args) => startBuilt(test, "orvane", args, home);
export const startDragSource = (test, file) => startBuilt(test, "orvane-drag-source", [file], newHome());

async function freePort() {
  const server = createServer().listen(0, "127.0.0.1");
  await once(server, "listening");
  const { port } = server.address();
  await once(server.close(), "close");
  return port;
}

/** Gives `page(route)`, which waits for the window that shows "index.html#route". */
export async function startAutomated(test, home = newHome(), reroutes = []) {
  const port = await freePort();
  const driver = startProcess(test, "WebKitWebDriver", [`--port=${port}`], home);
  const send = async (method, path, body) => {
    const reply = await fetch(`http://127.0.0.1:${port}${path}`, { method, body: body && JSON.stringify(body) });
    const { value } = await reply.json();
    if (!reply.ok) throw new Error(`${path}: ${value.error}: ${value.message} (${JSON.stringify(body)})`);
    return value;
  };
  await until("the driver", () => send("GET", "/status"));
  const options = { "webkitgtk:browserOptions": { binary: `${built}/orvane-automated`, args: reroutes } };
  const { sessionId } = await send("POST", "/session", { capabilities: { alwaysMatch: options } });
  const session = (method, path, body) => send(method, `/session/${sessionId}${path}`, body);

  /** The windows' routes, by handle. */
  const routes = async () => {
    const routes = new Map();
    for (const handle of await session("GET", "/window/handles")) {
      routes.set(handle, await new Page(session, handle).evaluate(() => location.hash));
    }
    return routes;
  };
  const page = (route) =>
    untilSeen(`the page ${route}`, routes, (routes) => {
      const handle = [...routes].find(([, hash]) => hash.startsWith(`#${route}`))?.[0];
      return handle && new Page(session, handle);
    });
  return { ...driver, home, page };
}

class Page {
  constructor(session, handle) {
    this.session = session;
    this.handle = handle;
  }

  /** Runs a function in the page and waits for its value. */
  async evaluate(work, ...args) {
    await this.session("POST", "/window", { handle: this.handle });
    const script = `return (async () => (${work})(...arguments))().then((ok) => ({ ok }), (e) => ({ failed: String(e) }))`;
    const outcome = await this.session("POST", "/execute/sync", { script, args });
    if (outcome.failed !== undefined) throw new Error(outcome.failed);
    return outcome.ok;
  }

  call(command, args = {}) {
    return this.evaluate((command, args) => window.orvaneHost.call(command, args), command, args);
  }

  shows(text) {
    const shown = () => this.evaluate(() => document.body.innerText);
    return untilSeen(`the text "${text}"`, shown, (shownText) => shownText.includes(text));
  }

  /**
   * Finds a visible control by its name (label, placeholder or text) and runs a function on it. While there is none,
   * the names of the controls that there are tell what was seen.
   */
  use(name, work, ...args) {
    const controls = () =>
      [...([...document.querySelectorAll(":modal")].at(-1) ?? document).querySelectorAll("button, a, input, textarea, select, [role]")]
        .filter((control) => control.getClientRects().length > 0 && !control.disabled)
        .map((control) => ({
          control,
          names: [control.ariaLabel, control.placeholder, control.title, control.labels?.[0]?.innerText]
            .concat(control.innerText)
            .map((text) => text?.trim())
            .filter(Boolean),
        }));
    const script = `(name, ...args) => {
      const named = (${controls})();
      const found = named.findLast(({ names }) => names.includes(name));
      return found ? { done: [(${work})(found.control, ...args)] } : { controls: named.map(({ names }) => names[0]) };
    }`;
    const seen = () => this.evaluate(script, name, ...args);
    return untilSeen(`the control "${name}"`, seen, ({ done }) => done).then(([value]) => value);
  }

  press(name) {
    return this.use(name, (control) => control.click());
  }

  async fill(name, text) {
    await this.call("plugin:window/focus");
    const type = (field, text) => {
      field.focus();
      field.select();
      document.execCommand("insertText", false, text);
    };
    return this.use(name, type, text);
  }
}
