import { useLayoutEffect, useReducer, useRef } from "preact/hooks";
import { useEvent } from "../api/hooks";
import { type EventName, errorText } from "../api/host";

interface Kept<Data> {
  data?: Data;
  error?: string;
  settled: boolean;
  /** A change was broadcast while it was on its way, so its answer may be old. */
  outdated: boolean;
  /** When it was last shown; 0 for a key fetched ahead and not shown yet. */
  seen: number;
}

export interface KeptQuery<Data> {
  /** The answer for the key, or while it is on its way the last one shown. */
  data: Data | undefined;
  error: string | undefined;
  /** True until the key has its first answer or error. */
  loading: boolean;
  reload: () => void;
  /** Asks for a key before it is shown. A failure is shown if that key is shown, and not before. */
  fetchAhead: (key: string) => void;
}

/**
 * What `load` gives for `key`, kept for the last `room` keys shown or fetched ahead. A kept key shows in the very render that asks for
 * it, so turning back costs no call and no render in between. `change` drops what is kept, and the shown key is asked
 * again: it keeps its data meanwhile, and a burst of changes costs one further call.
 */
export function useKeptQuery<Data>(
  key: string,
  load: (key: string) => Promise<Data>,
  change: EventName,
  room: number,
): KeptQuery<Data> {
  const [, rendered] = useReducer((count: number) => count + 1, 0);
  const self = useRef({
    kept: new Map<string, Kept<Data>>(),
    shown: undefined as { key: string; data: Data } | undefined,
    current: key,
    shows: 0,
    mounted: true,
  }).current;

  function ask(asked: string) {
    const entry: Kept<Data> = { settled: false, outdated: false, seen: self.kept.get(asked)?.seen ?? 0 };
    self.kept.set(asked, entry);
    // A guess that was never shown goes first, then the longest unseen.
    const others = [...self.kept].filter(([other]) => other !== asked && other !== self.current);
    others.sort(([, a], [, b]) => a.seen - b.seen);
    for (const [other] of others.slice(0, self.kept.size - room)) self.kept.delete(other);
    load(asked)
      .then(
        (data) => {
          entry.data = data;
        },
        (error) => {
          entry.error = errorText(error);
        },
      )
      .then(() => {
        entry.settled = true;
        if (!self.mounted || self.kept.get(asked) !== entry) return;
        const shown = asked === self.current;
        if (entry.outdated || (!shown && entry.error)) self.kept.delete(asked);
        if (entry.outdated && shown) ask(asked);
        if (shown) rendered(0);
      });
  }

  function askUnlessKept(asked: string) {
    const entry = self.kept.get(asked);
    if (!entry || (entry.settled && entry.error)) ask(asked);
  }

  // A turn is asked for as it begins rendering, not once it has; the first key waits until `change` is heard.
  if (self.current !== key) {
    self.current = key;
    askUnlessKept(key);
  }

  useEvent(change, () => {
    for (const [asked, entry] of self.kept) {
      if (!entry.settled) entry.outdated = true;
      else if (asked !== self.current) self.kept.delete(asked);
    }
    if (self.kept.get(self.current)?.settled !== false) ask(self.current);
  });

  useLayoutEffect(() => {
    askUnlessKept(key);
    const kept = self.kept.get(key);
    if (kept) kept.seen = ++self.shows;
  }, [key]);

  useLayoutEffect(
    () => () => {
      self.mounted = false;
    },
    [],
  );

  const entry = self.kept.get(key);
  if (entry?.settled && entry.data !== undefined && !entry.error) self.shown = { key, data: entry.data };
  const settled = entry?.settled ?? false;
  return {
    data: self.shown?.data,
    error: settled ? entry?.error : undefined,
    loading: !settled && self.shown?.key !== key,
    reload() {
      ask(self.current);
      rendered(0);
    },
    fetchAhead(ahead) {
      if (!self.kept.has(ahead)) ask(ahead);
    },
  };
}
