/** The channel that the shell puts on every page before its scripts run. */
export interface Host {
  label: string;
  call(cmd: string, args?: object): Promise<unknown>;
  onEvent(handler: (event: string, payload: unknown) => void): void;
}

declare global {
  interface Window {
    orvaneHost: Host;
  }
}

/** Runs a command of the core. Rejects with the core's own error text. */
export function call<Answer = null>(cmd: string, args?: object): Promise<Answer> {
  return window.orvaneHost.call(cmd, args) as Promise<Answer>;
}

/** The words to show for whatever a call rejected with. */
export function errorText(error: unknown): string {
  return error instanceof Error ? error.message : String(error);
}

/** Payloads by event name. Each area adds its own with `declare module "./host"`. */
export interface Events {
  "file-drag-enter": null;
  "file-drag-leave": null;
  "file-drop": { paths: string[]; x: number; y: number };
  /** A text offered by `saveTextFile` was written, under the name the user chose. Only some hosts can tell. */
  "file-saved": { url: string; name: string };
}

export type EventName = keyof Events;

type Handler = (payload: never) => void;

const handlers = new Map<string, Set<Handler>>();
let attached = false;

function dispatch(event: string, payload: unknown) {
  for (const handler of [...(handlers.get(event) ?? [])]) handler(payload as never);
}

/**
 * Hears an event until the returned function is called. The core handles calls in order,
 * so nothing is missed between `listen` and a fetch that follows it.
 */
export function listen<Name extends EventName>(event: Name, handler: (payload: Events[Name]) => void): () => void {
  if (!attached) window.orvaneHost.onEvent(dispatch);
  attached = true;

  const group = handlers.get(event) ?? new Set();
  handlers.set(event, group);
  if (group.size === 0) void call("plugin:event/listen", { event });
  group.add(handler);

  return () => {
    if (group.delete(handler) && group.size === 0) void call("plugin:event/unlisten", { event });
  };
}

/** Tells every window, this one included. */
export function emit<Name extends EventName>(event: Name, payload: Events[Name]) {
  return call("plugin:event/emit", { event, payload });
}
