// The keys of an open list box as WebKitGTK reports them, from a real keyboard.
import test from "node:test";
import { shown, startDesktop, xdotool } from "./support/desktop.mjs";
import { startAutomated } from "./support/program.mjs";
import { untilEqual } from "./support/wait.mjs";

await startDesktop();

/** The list box, whether its list is open, and the name of what has the focus. */
function state() {
  const box = document.querySelector("dialog[open] [role=combobox]");
  const focused = document.activeElement;
  return {
    shown: box?.textContent.trim(),
    open: document.querySelectorAll("[role=listbox]").length,
    layers: document.querySelectorAll("dialog[open]").length,
    focused: focused?.labels?.[0]?.textContent.trim() ?? focused?.ariaLabel ?? focused?.textContent.trim(),
  };
}

test("Tab and Shift+Tab leave an open list with its highlighted option, and Esc closes the list alone", async (t) => {
  const app = await startAutomated(t);
  const hub = await app.page("hub");
  xdotool("windowactivate", "--sync", await shown("hub"));
  await hub.press("Bắt đầu");
  await hub.press("Thêm sự kiện");
  await hub.use("Lặp lại", (box) => box.focus());
  const open = (shown) => ({ shown, open: 1, layers: 2, focused: "Lặp lại" });
  const closed = (shown, focused) => ({ shown, open: 0, layers: 1, focused });
  const steps = [
    ["Return", open("Không lặp lại")],
    ["Down", open("Không lặp lại")],
    ["shift+Tab", closed("Hàng ngày", "Kéo dài (phút)")],
    ["Tab", closed("Hàng ngày", "Lặp lại")],
    ["Return", open("Hàng ngày")],
    ["Down", open("Hàng ngày")],
    ["Tab", closed("Hàng tuần", "Nhắc nhở")],
    ["shift+Tab", closed("Hàng tuần", "Lặp lại")],
    ["Return", open("Hàng tuần")],
    ["Down", open("Hàng tuần")],
    ["Escape", closed("Hàng tuần", "Lặp lại")],
    // The second asks about the draft, as Esc in the editor does.
    ["Escape", { shown: "Hàng tuần", open: 0, layers: 2, focused: "Sửa tiếp" }],
  ];
  for (const [step, [key, expected]] of steps.entries()) {
    xdotool("key", key);
    await untilEqual(`step ${step + 1}, ${key}`, () => hub.evaluate(state), expected);
  }
});
