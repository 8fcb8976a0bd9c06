import { call } from "./host";

const operate = <Answer = null>(operation: string, args?: object) => call<Answer>(`plugin:window/${operation}`, args);

/** The window that shows this page. Sizes and positions that are set are in logical pixels. */
export const thisWindow = {
  close: () => operate("close"),
  hide: () => operate("hide"),
  show: () => operate("show"),
  minimize: () => operate("minimize"),
  toggleMaximize: () => operate("toggle_maximize"),
  isMaximized: () => operate<boolean>("is_maximized"),
  startDrag: () => operate("start_drag"),
  setAlwaysOnTop: (value: boolean) => operate("set_always_on_top", { value }),
};

const CONTROLS = "button, a, input, textarea, select, label, [role=menu], [role=dialog], [role=grid], [data-no-drag]";

/** A mousedown handler that makes an element move its window, except from the controls inside it. */
export function dragWindow(event: MouseEvent) {
  if (event.button !== 0 || event.detail > 1 || (event.target as Element).closest(CONTROLS)) return;
  void thisWindow.startDrag();
}
