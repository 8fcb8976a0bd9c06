import { spawn } from "node:child_process";
import { once } from "node:events";
import { mkdtemp, rm } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { createInterface } from "node:readline";
import { onTestFinished } from "vitest";

export const DRIVER =
  process.env.ORVANE_HEADLESS ?? resolve(import.meta.dirname, "../../../build/release/orvane-headless");

export type Answer = { ok: unknown } | { error: string };
export type Broadcast = { event: string; payload: unknown };

/** The real application, running without a display and spoken to in lines of JSON. */
export class Core {
  /** Links and files that it has handed to the system. */
  readonly opened: string[] = [];
  onBroadcast = (_broadcast: Broadcast) => {};

  private readonly process;
  private readonly exited;
  private readonly waiting = new Map<number, (answer: Answer) => void>();
  private lastId = 0;
  private ended = false;

  constructor(dataDir: string, reroute: Record<string, string> = {}) {
    const reroutes = Object.entries(reroute).flatMap(([from, to]) => ["--reroute", `${from}=${to}`]);
    this.process = spawn(DRIVER, ["--data-dir", dataDir, ...reroutes], { stdio: ["pipe", "pipe", "inherit"] });
    this.process.stdin.on("error", () => {});
    createInterface({ input: this.process.stdout }).on("line", (line) => this.receive(JSON.parse(line)));
    this.exited = once(this.process, "close").finally(() => {
      this.ended = true;
      for (const answer of this.waiting.values()) answer({ error: "the core has ended" });
    });
  }

  get running() {
    return !this.ended;
  }

  /** Answers through a callback, so that answers and broadcasts keep the order in which the core wrote them. */
  send(cmd: string, args: object, answer: (answer: Answer) => void) {
    if (this.ended) return answer({ error: "the core has ended" });
    this.waiting.set(++this.lastId, answer);
    this.process.stdin.write(`${JSON.stringify({ id: this.lastId, cmd, args })}\n`);
  }

  call<Result = null>(cmd: string, args: object = {}): Promise<Result> {
    return new Promise((resolve, reject) =>
      this.send(cmd, args, (answer) =>
        "error" in answer ? reject(new Error(`${cmd}: ${answer.error}`)) : resolve(answer.ok as Result),
      ),
    );
  }

  /** Waits for the process to end. */
  async exitStatus(): Promise<number | null> {
    return (await this.exited)[0];
  }

  async stop() {
    this.process.stdin.end();
    await this.exited;
  }

  private receive(line: (Answer & { id: number }) | Broadcast | { opened: string }) {
    if ("opened" in line) this.opened.push(line.opened);
    else if ("event" in line) this.onBroadcast(line);
    else {
      this.waiting.get(line.id)?.(line);
      this.waiting.delete(line.id);
    }
  }
}

/** A core without pages, on a new data folder, until the test ends. */
export async function startCore(reroute?: Record<string, string>) {
  const dataDir = await mkdtemp(join(tmpdir(), "orvane-core-"));
  const core = new Core(dataDir, reroute);
  onTestFinished(async () => {
    await core.stop();
    await rm(dataDir, { recursive: true, force: true });
  });
  return core;
}
