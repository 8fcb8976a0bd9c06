/** A key that belongs to Telex or VNI input. WebKit reports the one that ends a composition only by its code. */
export const isComposing = (event: KeyboardEvent) => event.isComposing || event.keyCode === 229;

/** Tab, with or without Shift. WebKitGTK names Shift+Tab "Unidentified" and tells it only by its code. */
export const isTab = (event: KeyboardEvent) => event.key === "Tab" || event.code === "Tab";

const STEPS: Record<string, number> = { ArrowLeft: -1, ArrowUp: -1, ArrowRight: 1, ArrowDown: 1 };

/** Arrow, Home and End keys move the focus among the `selector` elements of the handler's element. */
export function moveFocus(event: KeyboardEvent, selector: string): HTMLElement | undefined {
  const items = [...(event.currentTarget as HTMLElement).querySelectorAll<HTMLElement>(selector)];
  const step = STEPS[event.key];
  const at = items.indexOf(document.activeElement as HTMLElement);
  const index = step ? (at + step) % items.length : { Home: 0, End: -1 }[event.key];
  if (index === undefined || event.altKey || event.ctrlKey) return;
  event.preventDefault();
  const target = items.at(index);
  target?.focus();
  return target;
}

const TAB_STOPS = "a[href], button, input, select, textarea, [tabindex]";

/** Moves the focus as Tab would from `from`, inside the dialog that holds it. */
export function tabOnward(from: HTMLElement, backwards: boolean) {
  const scope = from.closest("dialog[open]") ?? document.body;
  const stops = [...scope.querySelectorAll<HTMLElement>(TAB_STOPS)].filter(
    (stop) => stop === from || (stop.tabIndex >= 0 && !stop.matches(":disabled") && stop.getClientRects().length > 0),
  );
  const at = stops.indexOf(from);
  stops[(at + (backwards ? -1 : 1) + stops.length) % stops.length]?.focus();
}
