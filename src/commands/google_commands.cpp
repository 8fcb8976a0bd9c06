/*
 * Signs in to Google, syncs calendars, and changes tasks on behalf of the pages. The handlers that
 * reach Google run on the task pool and take the client id and secret with each call; those that
 * only read or change the local database run on the event-loop thread. Accounts are masked before
 * they are returned, and a successful change to tasks is broadcast so that other windows can read
 * them again.
 */
#include "commands/command.h"
#include "db/database.h"
#include "platform/log.h"
#include "sync_google/accounts.h"
#include "sync_google/calendars.h"
#include "sync_google/sign_in.h"
#include "sync_google/sync_run.h"
#include "sync_google/tasks.h"
#include "windows_mgr/hub_window.h"

namespace orvane {
namespace {

using Text = const std::string&;

// The outcome is an argument, so the change has finished before the broadcast goes out. A failure
// passes through unannounced, with its error unchanged. T may also be void, as for the two
// deletions.
template <typename T>
Result<T> announcing_tasks(App& app, Result<T> outcome) {
  if (outcome) app.shell.broadcast("tasks-changed");
  return outcome;
}

// The sign-in code does not know the desktop or the hub: it gets one function to open the browser
// and another to bring the hub to its sync tab. Both capture by reference, so they must not
// outlive this call.
Result<SyncAccount> connect_google_calendar(App& app, Text client_id, Text client_secret) {
  const SignInBrowser browser{.open = [&](Text url) { return app.desktop.open_link(url); },
                              .on_return = [&] { navigate_hub(app.shell, "sync"); }};
  // The answer goes to a page, which must not receive the account's tokens.
  return mask_sync_account_tokens(TRY(connect_google_account(app.google, {client_id, client_secret}, browser)));
}

// Authorization comes first, and its failure returns before any list is fetched.
Result<std::vector<GoogleCalendarEntry>> list_google_calendars(App& app, Text account_id, Text client_id,
                                                               Text client_secret) {
  return with_error_text(
      fetch_google_calendar_list(TRY(authorize(app.google, account_id, {client_id, client_secret}))));
}

// Missing or null options mean a default GoogleSyncOptions. A sync that fails as a whole returns
// at the TRY, so it is neither logged nor announced here.
Result<GoogleSyncResult> sync_google_calendar(App& app, Text account_id, Text client_id, Text client_secret,
                                              const std::optional<GoogleSyncOptions>& options) {
  GoogleSyncResult result =
      TRY(run_google_sync(app.google, account_id, {client_id, client_secret}, options.value_or(GoogleSyncOptions())));
  append_log_line(app.db.data_dir(), "INFO", result.message, app.clock);
  announce_google_sync(app.shell, result);
  return result;
}

Result<GoogleTaskItem> create_google_task(App& app, Text account_id, Text client_id, Text client_secret, Text title,
                                          Text notes, Text due_date) {
  return announcing_tasks(
      app, push_new_google_task(app.google, account_id, {client_id, client_secret}, {title, notes, due_date}));
}

Result<GoogleTaskItem> toggle_google_task(App& app, Text task_id, bool completed, Text client_id, Text client_secret) {
  return announcing_tasks(app, push_google_task_status(app.google, task_id, completed, {client_id, client_secret}));
}

Result<void> delete_google_task(App& app, Text task_id, Text client_id, Text client_secret) {
  return announcing_tasks(app, push_google_task_deletion(app.google, task_id, {client_id, client_secret}));
}

// Masks each account as list entries are made ready, by the same function that
// connect_google_calendar uses.
Result<std::vector<SyncAccount>> list_sync_accounts(App& app) {
  auto accounts = TRY(app.db.list_sync_accounts());
  for (SyncAccount& account : accounts) account = mask_sync_account_tokens(std::move(account));
  return accounts;
}

// Announced as a change to tasks, although it is an account that goes.
Result<void> delete_sync_account(App& app, Text id) {
  return announcing_tasks(app, app.db.delete_sync_account(id));
}

Result<std::vector<GoogleTaskItem>> list_google_tasks(App& app) {
  return app.db.list_google_tasks();
}

// Keys are matched to parameters by position, and the compiler checks only their number. Most of
// these parameters are text, so two swapped keys would still compile: the task rows put taskId
// before the client's keys, the account rows accountId.
constexpr Command rows[] = {
    async_command<connect_google_calendar>("connect_google_calendar", "clientId", "clientSecret")
        .failing_with("Lỗi tác vụ đăng nhập Google: "),
    async_command<list_google_calendars>("list_google_calendars", "accountId", "clientId", "clientSecret")
        .failing_with("Lỗi tải danh sách lịch Google: "),
    async_command<sync_google_calendar>("sync_google_calendar", "accountId", "clientId", "clientSecret", "options")
        .failing_with("Lỗi đồng bộ Google: "),
    async_command<create_google_task>("create_google_task", "accountId", "clientId", "clientSecret", "title", "notes",
                                      "dueDate")
        .failing_with("Lỗi tạo Google Task: "),
    async_command<toggle_google_task>("toggle_google_task", "taskId", "completed", "clientId", "clientSecret")
        .failing_with("Lỗi cập nhật Google Task: "),
    async_command<delete_google_task>("delete_google_task", "taskId", "clientId", "clientSecret")
        .failing_with("Lỗi xóa Google Task: "),
    sync_command<list_sync_accounts>("list_sync_accounts"),
    sync_command<delete_sync_account>("delete_sync_account", "id"),
    sync_command<list_google_tasks>("list_google_tasks"),
};

}  // namespace

Commands google_commands() {
  return rows;
}

}  // namespace orvane
