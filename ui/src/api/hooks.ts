import { useCallback, useLayoutEffect, useRef, useState } from "preact/hooks";
import { type EventName, type Events, errorText, listen } from "./host";

/** Calls the latest `handler` for each such event while the component is mounted. */
export function useEvent<Name extends EventName>(event: Name, handler: (payload: Events[Name]) => void) {
  const latest = useRef(handler);
  latest.current = handler;
  useLayoutEffect(() => listen(event, (payload) => latest.current(payload)), [event]);
}

export interface Query<Data> {
  /** The last answer. It stays while a newer one is on its way, so that nothing flickers. */
  data: Data | undefined;
  error: string | undefined;
  /** True until the present `inputs` have their first answer or error. */
  loading: boolean;
  reload: () => void;
}

interface Outcome<Data> {
  data?: Data;
  error?: string;
  asker?: unknown;
}

/**
 * Asks the core again whenever `inputs` change or one of `refreshOn` is broadcast.
 * Answers to older inputs are dropped, and a burst of events costs one further call.
 */
export function useQuery<Data>(
  fetch: () => Promise<Data>,
  inputs: readonly unknown[] = [],
  refreshOn: readonly EventName[] = [],
): Query<Data> {
  const [outcome, setOutcome] = useState<Outcome<Data>>({});
  const asker = useCallback(() => fetch(), inputs as unknown[]);
  const ask = useRef(() => {});
  const eventNames = refreshOn.join(" ");

  useLayoutEffect(() => {
    const stops = eventNames ? eventNames.split(" ").map((name) => listen(name as EventName, () => ask.current())) : [];
    return () => {
      for (const stop of stops) stop();
    };
  }, [eventNames]);

  useLayoutEffect(() => {
    let current = true;
    let running = false;
    let outdated = false;
    ask.current = async () => {
      outdated = true;
      if (running) return;
      running = true;
      while (outdated && current) {
        outdated = false;
        try {
          const data = await asker();
          if (current) setOutcome({ data, asker });
        } catch (error) {
          if (current) setOutcome((last) => ({ data: last.data, error: errorText(error), asker }));
        }
      }
      running = false;
    };
    ask.current();
    return () => {
      current = false;
    };
  }, [asker]);

  const reload = useCallback(() => void ask.current(), []);
  const loading = outcome.asker !== asker;
  return { data: outcome.data, error: loading ? undefined : outcome.error, loading, reload };
}

export interface Action {
  /** Does `work` unless earlier work is still under way. Resolves to whether it succeeded. */
  run: (work: () => Promise<unknown>) => Promise<boolean>;
  busy: boolean;
  error: string | undefined;
  clearError: () => void;
}

/** The busy flag and the error text of something that the user sets off. */
export function useAction(): Action {
  const [state, setState] = useState<{ busy: boolean; error?: string }>({ busy: false });
  const running = useRef(false);

  const run = useCallback(async (work: () => Promise<unknown>) => {
    if (running.current) return false;
    running.current = true;
    setState({ busy: true });
    try {
      await work();
      setState({ busy: false });
      return true;
    } catch (error) {
      setState({ busy: false, error: errorText(error) });
      return false;
    } finally {
      running.current = false;
    }
  }, []);

  const clearError = useCallback(() => setState(({ busy }) => ({ busy })), []);
  return { run, busy: state.busy, error: state.error, clearError };
}

/** Hands over the paths of files dropped on this window. Returns whether files are being held over it. */
export function useFileDrop(onDrop: (paths: string[]) => void): boolean {
  const [hovering, setHovering] = useState(false);
  useEvent("file-drag-enter", () => setHovering(true));
  useEvent("file-drag-leave", () => setHovering(false));
  useEvent("file-drop", ({ paths }) => {
    setHovering(false);
    onDrop(paths);
  });
  return hovering;
}
