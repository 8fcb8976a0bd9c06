// Sticky notes on the desktop, opened from the hub and read back through its pages.
import assert from "node:assert/strict";
import test from "node:test";
import { focused, hidden, screenshot, shown, shownWindows, startDesktop, xdotool } from "./support/desktop.mjs";
import { startAutomated } from "./support/program.mjs";
import { until } from "./support/wait.mjs";

await startDesktop();

test("a note opened from the hub takes the keyboard, and its ✕ reaches the notes page", async (t) => {
  const app = await startAutomated(t);
  const hub = await app.page("hub");
  await hub.press("Bắt đầu");
  const [welcome] = await hub.call("list_notes");
  const { id } = await hub.call("save_note", { note: { ...welcome, id: "", title: "Đi chợ", content: "trứng" } });
  await hub.call("delete_note", { id: welcome.id }); // a checklist, which the caret would not go into
  await hub.press("Ghi chú");
  await hub.shows("1 ghi chú");
  await hub.press("Mở trên màn hình");

  const window = await shown(`note_${id.replaceAll("-", "_")}`);
  await focused(window);
  const note = await app.page(`note/${id}`);
  await until("the caret in its text", () => note.evaluate(() => document.activeElement?.ariaLabel === "Nội dung"));
  await focused(window);
  xdotool("key", "--delay", 30, "m", "u", "a", "space", "s", "u", "a");
  const content = async () => (await hub.call("list_notes"))[0].content;
  await until("the typed text in the note", async () => (await content()).includes("mua sua"));
  assert.ok(shownWindows().hub, "a space in the hub would have pressed its close button");
  await hub.shows("1 đang mở");
  screenshot("note-opened");

  await note.press("Đóng ghi chú");
  await hidden(`note_${id.replaceAll("-", "_")}`);
  const open = () => hub.evaluate(() => document.body.innerText.match(/đang mở|Đóng hết cửa sổ/g));
  await until("the notes page to count no open note", async () => (await open()) === null);
  assert.equal((await hub.call("list_notes"))[0].is_open, false);
});
