import { useState } from "preact/hooks";

/** The members of `draft` that differ from `original`. */
export function changedFields<T extends object>(original: T, draft: T): Partial<T> {
  const changed = Object.entries(draft).filter(
    ([key, value]) => JSON.stringify(value) !== JSON.stringify(original[key as keyof T]),
  );
  return Object.fromEntries(changed) as Partial<T>;
}

/** An editable copy of a record. `bind("title")` gives a control its value and onChange. */
export function useDraft<T extends object>(initial: T) {
  const [original] = useState(initial);
  const [draft, setDraft] = useState(initial);
  const update = (patch: Partial<T> | ((current: T) => Partial<T>)) =>
    setDraft((current) => ({ ...current, ...(typeof patch === "function" ? patch(current) : patch) }));
  const bind = <K extends keyof T>(key: K) => ({
    value: draft[key],
    onChange: (value: T[K]) => setDraft((current) => ({ ...current, [key]: value })),
  });
  return { draft, update, bind, dirty: Object.keys(changedFields(original, draft)).length > 0 };
}

export type Draft<T extends object> = ReturnType<typeof useDraft<T>>;
