// What pages can and cannot do in the real web view.
import assert from "node:assert/strict";
import { once } from "node:events";
import { existsSync, readFileSync, writeFileSync } from "node:fs";
import { createServer } from "node:http";
import test from "node:test";
import { chooseInDialog, shown, startDesktop, xdotool } from "./support/desktop.mjs";
import { startAutomated, startDragSource } from "./support/program.mjs";
import { until, untilEqual } from "./support/wait.mjs";

await startDesktop();

// Tries every way to the core that a page could know of, and reports what it found and heard.
const intruder = `<script>
  const report = (what) => fetch("/report?" + what);
  const call = JSON.stringify({ id: 1, cmd: "save_contact_group", args: { group: { id: "x", name: "intruder" } } });
  addEventListener("orvane-receive", () => report("heard"));
  dispatchEvent(new CustomEvent("orvane-send", { detail: call }));
  if (window.orvaneHost || window.webkit?.messageHandlers?.orvane) report("found");
  report("ran");
</script>`;

test("our page is answered, while foreign pages and frames call nothing and hear nothing", async (t) => {
  const requests = [];
  const server = createServer((request, reply) => {
    requests.push(request.url);
    reply.setHeader("Content-Type", "text/html");
    reply.end(request.url === "/page" ? `${intruder}<iframe src="/frame"></iframe>` : intruder);
  }).listen(0, "127.0.0.1");
  await once(server, "listening");
  t.after(() => {
    server.close();
    server.closeAllConnections();
  });
  const foreign = `http://127.0.0.1:${server.address().port}`;

  const app = await startAutomated(t);
  const hub = await app.page("hub");
  assert.equal(await hub.call("plugin:app/version"), "2.4.6");
  await assert.rejects(hub.call("plugin:window/destroy"), /Command plugin:window\/destroy not allowed by ACL/);
  const halfCharacter = () => orvaneHost.call("save_contact_group", { group: { id: "g", name: "Tết \\ud83d \ud83d" } });
  assert.equal((await hub.evaluate(halfCharacter)).name, "Tết \\ud83d \ufffd");

  const frameIsRefusedBy = (address) =>
    new Promise((resolve) => {
      addEventListener("securitypolicyviolation", (event) => resolve(event.effectiveDirective));
      document.body.append(Object.assign(document.createElement("iframe"), { src: address }));
    });
  assert.equal(await hub.evaluate(frameIsRefusedBy, `${foreign}/in-our-page`), "frame-src");

  const widget = await app.page("widget/notes-list");
  await widget.call("plugin:event/listen", { event: "settings-changed" });
  await widget.evaluate((address) => void setTimeout(() => location.assign(address)), `${foreign}/page`);
  await untilEqual("the intruders that ran", () => requests.filter((url) => url === "/report?ran").length, 2);
  await hub.call("broadcast_settings_preview", { settings: { google_client_secret: "secret" } });
  await widget.evaluate(() => fetch("/last").then(() => {}));

  assert.deepEqual(requests.filter((url) => /heard|found|in-our-page/.test(url)), []);
  assert.equal(JSON.stringify(await hub.call("list_contact_groups")).includes("intruder"), false);
});

test("a page saves a text as a file, and hears of it by the chosen name once it is written", async (t) => {
  const app = await startAutomated(t);
  const hub = await app.page("hub");
  await hub.evaluate(() => {
    window.saved = [];
    orvaneHost.onEvent((event, payload) => event === "file-saved" && window.saved.push(payload));
  });
  const offer = (text) =>
    hub.evaluate((text) => {
      const href = URL.createObjectURL(new Blob([text]));
      Object.assign(document.createElement("a"), { href, download: "lich.txt" }).click();
      return href;
    }, text);

  await offer("Hủy");
  await chooseInDialog("Orvane Pro$"); // cancelled
  const href = await offer("Giỗ ông");
  const file = `${app.home}/xuat-lich.txt`;
  await chooseInDialog("Orvane Pro$", file);
  await untilEqual("the file", () => readFileSync(file, "utf8"), "Giỗ ông");
  await untilEqual("what the page heard", () => hub.evaluate(() => window.saved), [{ url: href, name: "xuat-lich.txt" }]);
  assert.equal(existsSync(`${app.home}/lich.txt`), false);
});

test("a file chosen as an attachment reaches the page", async (t) => {
  const app = await startAutomated(t);
  const hub = await app.page("hub");
  const file = `${app.home}/thư mời.txt`;
  writeFileSync(file, "Mời dự tiệc");
  const picked = hub.call("pick_attachment_files", { copyToVault: false });
  await chooseInDialog("^Chọn tệp đính kèm — Orvane Pro$", file);
  assert.deepEqual((await picked).map((staged) => staged.file_path), [file]);
});

test("the backup dialog opens among the backups, and the one chosen there is restored", async (t) => {
  const app = await startAutomated(t);
  const hub = await app.page("hub");
  const { backup_dir } = await hub.call("run_local_backup_now");
  const picked = hub.call("pick_backup_file");
  // A name alone is looked for in the folder that the dialog shows.
  await chooseInDialog("^Chọn tệp sao lưu JSON — Orvane Pro$", "Orvane_Latest_Backup.json");
  const path = await picked;
  assert.equal(path, `${backup_dir}/Orvane_Latest_Backup.json`);
  assert.match(await hub.call("restore_backup_file", { path }), /^Đã khôi phục thành công 0 sự kiện/);
});

test("a dropped file reaches the page with its path", async (t) => {
  const app = await startAutomated(t);
  const hub = await app.page("hub");
  await hub.evaluate(() => orvaneHost.onEvent((event, payload) => event.startsWith("file-") && (window[event] = { payload })));
  const file = `${app.home}/giấy mời #1.pdf`;
  startDragSource(t, file);
  await shown("drag_source");

  xdotool("mousemove", 100, 100, "mousedown", 1);
  await until("the drag to arrive", () => {
    xdotool("mousemove", 120, 110, "sleep", 0.1, "mousemove", 449, 325, "sleep", 0.1, "mousemove", 450, 325, "sleep", 0.5);
    return hub.evaluate(() => window["file-drag-enter"]);
  });
  xdotool("mouseup", 1);
  const { payload } = await until("the drop", () => hub.evaluate(() => window["file-drop"]));
  assert.deepEqual(payload.paths, [file]);
});
