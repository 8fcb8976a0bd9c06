import type { Page } from "playwright-core";
import { expect, test } from "vitest";
import type { StickyNote } from "../src/api/notes";
import { type App, startApp } from "./support/app";
import { addNote, openHubAt, openNote, storedNote } from "./support/desktop";
import { expectAccessible, expectText, screenshot } from "./support/inspect";

const textOf = (page: Page) => page.getByRole("textbox", { name: "Nội dung" });

async function addLockedNote(app: App, title: string, password: string) {
  const content = await app.call<string>("encrypt_vault_text", { text: `bí mật ${title}`, password });
  return (await addNote(app, { title, content, is_locked: true })).id;
}

async function decrypted(app: App, id: string, password: string) {
  return app.call<string>("decrypt_vault_text", { text: (await storedNote(app, id)).content, password });
}

async function enterPassword(page: Page, password: string) {
  await page.getByLabel("Mật khẩu két", { exact: true }).fill(password);
  await page.keyboard.press("Enter");
}

test("a note locked in the hub seals its window, and its clear text is never saved again", async () => {
  const app = await startApp();
  const { id } = await addNote(app, { title: "Két sắt", content: "mã 4711" });
  const window = await openNote(app, id);
  await textOf(window).waitFor();

  const hub = await openHubAt(app, `notes?id=${id}`);
  await hub.getByRole("button", { name: "Khóa ghi chú" }).click();
  await hub.getByText("Quên mật khẩu là mất nội dung").waitFor();
  await hub.keyboard.press("Enter");
  await hub.getByLabel("Mật khẩu két mới").fill("sen hồng");
  await hub.getByLabel("Nhập lại").fill("sen hong");
  await hub.keyboard.press("Enter");
  await expectText(hub.getByRole("alert"), "không khớp");
  await expectAccessible(hub);
  await screenshot(hub, "hub-note-lock");
  await hub.getByLabel("Nhập lại").fill("sen hồng");
  await hub.keyboard.press("Enter");

  for (const page of [hub, window]) {
    await page.getByText("Ghi chú này đã khóa.").waitFor();
    expect(await page.content()).not.toContain("4711");
  }
  await screenshot(window, "note-sealed");
  await enterPassword(window, "sai rồi");
  await expectText(window.getByRole("alert"), "Mật khẩu không chính xác");
  await enterPassword(window, "sen hồng");
  await textOf(window).fill("mã 4711, đổi thành 4712");
  await expect.poll(() => decrypted(app, id, "sen hồng")).toBe("mã 4711, đổi thành 4712");
  expect(JSON.stringify([app.callsOf(window, "save_note"), app.callsOf(hub, "save_note")])).not.toContain("mã 4711");

  await enterPassword(hub, "sen hồng");
  await hub.getByRole("button", { name: "Bỏ khóa" }).click();
  await hub.getByRole("dialog", { name: "Bỏ khóa ghi chú?" }).getByRole("button", { name: "Bỏ khóa" }).click();
  await expect.poll(() => storedNote(app, id)).toMatchObject({ is_locked: false, content: "mã 4711, đổi thành 4712" });
});

test("words typed while the note was being locked elsewhere wait for the password", async () => {
  const app = await startApp();
  const note = await addNote(app, { content: "cũ" });
  const page = await openNote(app, note.id);
  await textOf(page).waitFor();
  const content = await app.call<string>("encrypt_vault_text", { text: "cũ", password: "1234" });
  await app.unannounced("save_note", { note: { ...note, content, is_locked: true } });

  await textOf(page).fill("cũ và mới");
  await expectText(page.getByRole("alert"), "vừa được khóa");
  expect((await storedNote(app, note.id)).content).toBe(content);
  await enterPassword(page, "1234");
  await expect.poll(() => decrypted(app, note.id, "1234")).toBe("cũ và mới");
});

test("a change of password finishes an interrupted one, and removing it opens the notes", async () => {
  const app = await startApp();
  await app.call("set_vault_password", { password: "cũ cũ" });
  const notYet = await addLockedNote(app, "một", "cũ cũ");
  const already = await addLockedNote(app, "hai", "mới mới");
  const foreign = await addLockedNote(app, "ba", "của người khác");
  const hub = await openHubAt(app, "notes");

  await hub.getByRole("button", { name: "Két bảo mật" }).click();
  await hub.getByLabel("hiện tại").fill("cũ cũ");
  await hub.getByLabel("két mới").fill("mới mới");
  await hub.getByLabel("Nhập lại").fill("mới mới");
  await screenshot(hub, "hub-vault");
  await hub.keyboard.press("Enter");
  await expectText(hub.getByRole("alert"), /mật khẩu khác: ba\./);
  expect(await app.call("verify_vault_password", { password: "mới mới" })).toBe(true);
  expect(await decrypted(app, notYet, "mới mới")).toBe("bí mật một");
  expect(await decrypted(app, already, "mới mới")).toBe("bí mật hai");

  await hub.getByRole("button", { name: "Két bảo mật" }).click();
  await hub.getByRole("radio", { name: "Gỡ mật khẩu" }).click();
  await hub.getByLabel("hiện tại").fill("mới mới");
  await hub.keyboard.press("Enter");
  await hub.getByRole("dialog").waitFor({ state: "detached" });
  const stillLocked = (await app.call<StickyNote[]>("list_notes")).filter((note) => note.is_locked);
  expect(stillLocked.map((note) => note.id)).toEqual([foreign]);
  expect((await storedNote(app, notYet)).content).toBe("bí mật một");
  expect(await decrypted(app, foreign, "của người khác")).toBe("bí mật ba");
  expect(await app.call("verify_vault_password", { password: "" })).toBe(true);
});
