import type { Page } from "playwright-core";
import type { Answer, Broadcast, Core } from "./core";
import { park } from "./servers";

interface Wire {
  sendToCore(line: string): void;
  receiveFromCore(line: string): void;
}

/** Runs in the page, before its scripts. */
function installHost(label: string) {
  const wire = window as unknown as Wire;
  const waiting = new Map<number, (answer: Answer) => void>();
  const handlers: ((event: string, payload: unknown) => void)[] = [];

  wire.receiveFromCore = (line) => {
    const message = JSON.parse(line);
    if ("event" in message) for (const handler of handlers) handler(message.event, message.payload);
    else waiting.get(message.id)?.(message);
    waiting.delete(message.id);
  };
  // Random, so that an answer meant for the page before a reload finds no taker.
  let lastId = Math.floor(Math.random() * 2 ** 40);
  window.orvaneHost = {
    label,
    onEvent: (handler) => void handlers.push(handler),
    call: (cmd, args = {}) =>
      new Promise((resolve, reject) => {
        waiting.set(++lastId, (answer) => ("error" in answer ? reject(answer.error) : resolve(answer.ok)));
        wire.sendToCore(JSON.stringify({ id: lastId, cmd, args }));
      }),
  };
  addEventListener("securitypolicyviolation", (event) =>
    console.error(`policy violation: ${event.violatedDirective} ${event.blockedURI}`),
  );
}

// Playwright's own channel takes most of a second for a megabyte, which would drown what a benchmark measures.
const LONG_LINE = 30_000;

/** Runs in the page. A long line is fetched without yielding, so that messages keep their order. */
function receive(line: string | { path: string }) {
  const wire = window as unknown as Wire;
  if (typeof line === "string") return wire.receiveFromCore(line);
  const request = new XMLHttpRequest();
  request.open("GET", line.path, false);
  request.send();
  wire.receiveFromCore(request.responseText);
}

const WINDOW_QUERIES: Record<string, unknown> = { is_maximized: false, is_visible: true, scale_factor: 1 };

/**
 * Plays the shell's part for one page: commands go to the core, window operations are only noted. It plays the user
 * in the backup file dialog too, which the core's tests open for real.
 */
export class Bridge {
  /** Every call that the page has made, oldest first. */
  readonly calls: { cmd: string; args: Record<string, unknown> }[] = [];
  /** What the next backup file dialog answers: a path, or null for a cancel. */
  backupPick: string | null = null;
  private readonly listening = new Set<unknown>();
  private readonly holding = new Map<string, (() => void)[]>();

  constructor(
    private readonly page: Page,
    private readonly core: () => Core,
    private readonly broadcast: (broadcast: Broadcast) => void,
  ) {}

  async install(label: string) {
    await this.page.exposeFunction("sendToCore", (line: string) => this.handle(JSON.parse(line)));
    await this.page.addInitScript(installHost, label);
  }

  /** Keeps the answers to `cmd` back, as a busy core would, until the function that it answers is called. */
  hold(cmd: string) {
    this.holding.set(cmd, []);
    return () => {
      const held = this.holding.get(cmd) ?? [];
      this.holding.delete(cmd);
      for (const deliver of held) deliver();
    };
  }

  offer(broadcast: Broadcast) {
    if (this.listening.has(broadcast.event)) void this.deliver(broadcast);
  }

  async deliver(message: object) {
    const line = JSON.stringify(message);
    // The page may have closed in the meantime.
    await this.page.evaluate(receive, line.length > LONG_LINE ? { path: park(line) } : line).catch(() => {});
  }

  private handle({ id, cmd, args }: { id: number; cmd: string; args: Record<string, unknown> }) {
    this.calls.push({ cmd, args });
    const answer = (result: Answer) => {
      const deliver = () => void this.deliver({ ...result, id });
      const held = this.holding.get(cmd);
      if (held) held.push(deliver);
      else deliver();
    };

    if (cmd === "plugin:event/listen") this.listening.add(args.event);
    else if (cmd === "plugin:event/unlisten") this.listening.delete(args.event);
    else if (cmd === "plugin:event/emit") this.broadcast(args as Broadcast);
    else if (cmd === "pick_backup_file") return answer({ ok: this.backupPick });
    else if (!cmd.startsWith("plugin:window/")) return this.core().send(cmd, args, answer);
    answer({ ok: WINDOW_QUERIES[cmd.slice("plugin:window/".length)] ?? null });
  }
}
