import { expect, test } from "vitest";
import type { CalendarEvent } from "../src/api/events";
import type { GoogleTaskItem } from "../src/api/google";
import { startApp } from "./support/app";
import { openHubAt } from "./support/desktop";
import { CLIENT, startGoogle } from "./support/google";
import { choose, expectAccessible, expectText, screenshot } from "./support/inspect";
import { anEvent } from "./support/records";

test("an account is connected, synced, reconnected and removed", async () => {
  const google = await startGoogle();
  const app = await startApp({ reroute: google.reroute });
  await app.call("save_event", { event: anEvent({ title: "Ăn tối", start_date: "2025-03-10" }) });
  const hub = await openHubAt(app, "sync");
  const press = (name: string | RegExp) => hub.getByRole("button", { name, exact: true }).last().click();
  const check = async (state: string) => {
    await expectAccessible(hub);
    await screenshot(hub, `sync-${state}`);
  };

  await hub.getByLabel("Client ID").fill(CLIENT.clientId);
  await check("first");
  await press("Kết nối");
  await google.consent(app);
  await expectText(hub.getByRole("alert"), "Google yêu cầu Client Secret");
  expect(await app.call("get_settings")).not.toHaveProperty("google_client_id");

  const file = { installed: { client_id: CLIENT.clientId, client_secret: CLIENT.clientSecret } };
  await hub
    .locator("input[type=file]")
    .setInputFiles({ name: "client.json", mimeType: "application/json", buffer: Buffer.from(JSON.stringify(file)) });
  await expect.poll(() => hub.getByLabel("Client Secret").inputValue()).toBe(CLIENT.clientSecret);
  await press("Kết nối");
  await expectText(hub.getByRole("main"), "hoàn tất đăng nhập trong trình duyệt");
  await google.consent(app);

  await hub.getByRole("checkbox", { name: "Công việc" }).check();
  await choose(hub.getByLabel("Đồng bộ sau mỗi"), "30 phút");
  await expect
    .poll(() => app.call("get_settings"))
    .toMatchObject({
      google_client_secret: CLIENT.clientSecret,
      google_selected_calendars: ["primary", "work@group.calendar.google.com"],
      google_sync_interval_min: 30,
    });
  await press("Đồng bộ ngay");
  await expectText(hub.getByRole("main"), "Đồng bộ hoàn tất.");
  const events = await app.call<CalendarEvent[]>("list_events");
  const linked = events.filter((event) => event.google_event_id).map((event) => event.title);
  expect(linked.sort()).toEqual(["Họp giao ban", "Khám răng", "Ăn tối"]);
  await check("done");

  await app.call("save_event", { event: anEvent({ title: "Ngày sai", start_date: "2025-02-30" }) });
  await press("Đồng bộ ngay");
  await expectText(hub.getByRole("main"), "Không thể đẩy sự kiện mới 'Ngày sai' lên Google (HTTP 400).");
  await check("warning");

  await google.revokeAccess();
  await press("Đồng bộ ngay");
  await expectText(hub.getByRole("main"), "Cần kết nối lại");
  await press("Kết nối lại");
  await check("lapsed");
  await google.consent(app);
  await hub.getByRole("button", { name: "Đồng bộ ngay" }).waitFor();

  await press(/^Ngắt kết nối an/);
  await press("Ngắt kết nối");
  await hub.getByLabel("Client ID").waitFor();
  expect(await app.call("list_sync_accounts")).toEqual([]);
});

test("tasks are listed, created, completed and deleted", async () => {
  const google = await startGoogle();
  const settings = {
    theme_preset: "midnight",
    google_client_id: CLIENT.clientId,
    google_client_secret: CLIENT.clientSecret,
  };
  const app = await startApp({ reroute: google.reroute, settings });
  const hub = await openHubAt(app, "tasks");
  const press = (name: string) => hub.getByRole("button", { name, exact: true }).last().click();
  const row = (title: string) => hub.getByRole("listitem").filter({ hasText: title });
  await expectText(hub.getByRole("main"), "Kết nối tài khoản Google để xem");
  await screenshot(hub, "tasks-unconnected");

  await Promise.all([app.call("connect_google_calendar", CLIENT), google.consent(app)]);
  await hub.getByRole("heading", { name: "Đồng bộ Google" }).waitFor();
  await press("Việc cần làm");
  await expectText(hub.getByRole("main"), "Chưa có việc nào.");
  await press("Đồng bộ ngay");
  await expectText(row("Mua hoa"), "Keep");

  await press("Thêm việc");
  await hub.getByLabel("Tên việc").fill("Gọi cho mẹ");
  await hub.getByLabel("Hạn", { exact: true }).fill("09/03/2031");
  await screenshot(hub, "tasks-editor");
  await press("Lưu");
  await expectText(row("Gọi cho mẹ"), "Hạn 09/03/2031");
  await expectAccessible(hub);
  await screenshot(hub, "tasks-list");

  await row("Gọi cho mẹ").getByRole("checkbox").click();
  await row("Gọi cho mẹ").getByRole("checkbox", { checked: true }).waitFor();
  await press("Xóa: Đóng tiền điện");
  await press("Xóa");
  await row("Đóng tiền điện").waitFor({ state: "detached" });
  const accountId = (await app.call<GoogleTaskItem[]>("list_google_tasks"))[0]?.account_id;
  await app.call("sync_google_calendar", { accountId, ...CLIENT });
  const atGoogle = await app.call<GoogleTaskItem[]>("list_google_tasks");
  expect(atGoogle.map((task) => `${task.title} ${task.status}`)).toEqual([
    "Mua hoa cúng rằm needsAction",
    "Gọi cho mẹ completed",
    "Gia hạn hộ chiếu completed",
  ]);

  await google.revokeAccess();
  await row("Mua hoa").getByRole("checkbox").click();
  await expectText(hub.getByRole("alert"), "Google Tasks từ chối cập nhật (HTTP 401)");
  expect(await row("Mua hoa").getByRole("checkbox").isChecked()).toBe(false);
  await press("Đồng bộ ngay");
  await hub.getByRole("button", { name: "Mở mục Đồng bộ" }).waitFor();
  await screenshot(hub, "tasks-lapsed");
});
