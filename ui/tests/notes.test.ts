import { writeFile } from "node:fs/promises";
import { join } from "node:path";
import { expect, test } from "vitest";
import type { StickyNote } from "../src/api/notes";
import { startApp } from "./support/app";
import { addNote, openHubAt, openNote, storedNote } from "./support/desktop";
import { expectAccessible, expectText, screenshot } from "./support/inspect";

test("typing survives other writers, Telex composition and a move of the window", async () => {
  const app = await startApp();
  const note = await addNote(app, {});
  const page = await openNote(app, note.id);
  const text = page.getByRole("textbox", { name: "Nội dung" });
  await text.click();
  await app.unannounced("save_note", { note: { ...note, pos_x: 11, width: 500 } });

  await page.keyboard.type("Mua hoa ", { delay: 40 });
  const input = await page.context().newCDPSession(page);
  const compose = (text: string) =>
    input.send("Input.imeSetComposition", { text, selectionStart: text.length, selectionEnd: text.length });
  await compose("cu");
  await expect.poll(async () => (await storedNote(app, note.id)).content).toBe("Mua hoa cu");
  await app.call("save_note", { note: { ...(await storedNote(app, note.id)), title: "Từ nơi khác" } });
  await expect.poll(() => page.getByLabel("Tiêu đề").inputValue()).toBe("Từ nơi khác");
  await compose("cúc");
  await page.keyboard.insertText("cúc");

  await page.getByRole("button", { name: "Đóng ghi chú" }).click();
  await expect.poll(() => app.callsOf(page, "plugin:window/close")).toHaveLength(1);
  expect(await storedNote(app, note.id)).toMatchObject({
    title: "Từ nơi khác",
    content: "Mua hoa cúc",
    pos_x: 11,
    width: 500,
  });
});

test("checklist, tags, pin, look and a dropped file are saved", async () => {
  const app = await startApp();
  const { id } = await addNote(app, { title: "Đi chợ", content: "Cho mâm cúng rằm\n- [ ] Gạo nếp" });
  const page = await openNote(app, id);
  await page.getByRole("checkbox", { name: "Gạo nếp" }).check();
  await page.getByRole("button", { name: "Thêm việc cần làm" }).click();
  await page.keyboard.type("Hoa\nNhang\n\nXong");
  await page.getByLabel("Thêm thẻ").fill("#nhà, tết");
  await page.keyboard.press("Enter");
  await page.getByRole("button", { name: "Ghim trên cùng" }).click();

  const file = join(app.scratchDir, "thực đơn.txt");
  await writeFile(file, "xôi gấc");
  await app.dropFiles(page, [file]);
  await expectText(page.getByRole("list"), "thực đơn.txt");
  await expectAccessible(page);
  await screenshot(page, "note");

  await page.getByRole("button", { name: "Tùy chọn ghi chú" }).click();
  await screenshot(page, "note-menu");
  await page.getByRole("menuitem", { name: "Màu và chữ" }).click();
  await page.getByRole("radio", { name: "Xanh đêm" }).click();
  await screenshot(page, "note-look");

  await expect
    .poll(() => storedNote(app, id))
    .toMatchObject({
      content: "Cho mâm cúng rằm\n- [x] Gạo nếp\n- [ ] Hoa\n- [ ] Nhang\nXong",
      tags: ["nhà", "tết"],
      is_pinned_top: true,
      back_color: "#0f172a",
      fore_color: "#f8fafc",
      attachments: [{ file_name: "thực đơn.txt" }],
    });
  expect(app.callsOf(page, "plugin:window/set_always_on_top").at(-1)).toEqual({ value: true });
});

test("a failed save is shown, keeps the text and holds the window open", async () => {
  const app = await startApp();
  const { id } = await addNote(app, {});
  const page = await openNote(app, id);
  await page.getByRole("textbox", { name: "Nội dung" }).click();
  await app.core.stop();
  await page.keyboard.type("Quan trọng");
  await expectText(page.getByRole("alert"), "the core has ended");
  await screenshot(page, "note-failed");

  await page.getByRole("button", { name: "Đóng ghi chú" }).click();
  await page.getByRole("button", { name: "Ở lại" }).click();
  expect(app.callsOf(page, "plugin:window/close")).toEqual([]);

  await app.restartCore();
  await page.getByRole("button", { name: "Thử lại" }).click();
  await page.getByRole("alert").waitFor({ state: "detached" });
  expect((await storedNote(app, id)).content).toBe("Quan trọng");
});

test("a note deleted while it is being typed in closes and does not come back", async () => {
  const app = await startApp();
  const { id } = await addNote(app, {});
  const page = await openNote(app, id);
  await page.getByRole("textbox", { name: "Nội dung" }).click();
  await app.unannounced("delete_note", { id });
  await page.keyboard.type("muộn");
  await expect.poll(() => app.callsOf(page, "plugin:window/close")).toHaveLength(1);
  expect(app.callsOf(page, "save_note")).toEqual([]);
});

test("the hub writes, finds, opens and deletes notes", async () => {
  const app = await startApp({ settings: { theme_preset: "pearl" } });
  const titles = async () => (await app.call<StickyNote[]>("list_notes")).map((note) => note.title);
  const hub = await openHubAt(app, "notes");
  const cards = () => hub.getByRole("article").getByRole("heading").allInnerTexts();

  await hub.getByRole("button", { name: "Ghi chú mới" }).click();
  await hub.getByRole("dialog").waitFor();
  await hub.keyboard.press("Escape");
  await expect.poll(titles).toEqual(["Chào mừng đến Orvane"]);

  await hub.getByRole("button", { name: "Ghi chú mới" }).click();
  await hub.getByLabel("Tiêu đề").fill("Giỗ bà");
  await hub.getByRole("textbox", { name: "Nội dung" }).fill("- [ ] Đặt xôi gấc");
  await hub.getByLabel("Thêm thẻ").fill("nhà");
  await expectAccessible(hub);
  await screenshot(hub, "hub-note-editor");
  await hub.getByRole("dialog").getByRole("button", { name: "Mở trên màn hình" }).click();
  await expectText(hub.getByRole("main"), "1 đang mở");
  await expectAccessible(hub);
  await screenshot(hub, "hub-notes");

  await hub.getByRole("searchbox").fill("dat XOI");
  await expect.poll(cards).toEqual(["Giỗ bà"]);
  await hub.getByRole("button", { name: "#huongdan" }).click();
  await hub.getByRole("button", { name: "Xóa tìm kiếm" }).click();
  await hub.getByRole("button", { name: "Đóng hết cửa sổ" }).click();
  await hub.getByRole("button", { name: "Đóng hết cửa sổ" }).waitFor({ state: "detached" });

  await hub.getByRole("article", { name: "Giỗ bà" }).getByRole("button", { name: "Xóa ghi chú" }).click();
  await hub.getByRole("dialog").getByRole("button", { name: "Xóa" }).click();
  await expect.poll(cards).toEqual(["Chào mừng đến Orvane"]);
});
