/*
 * Keeps the stored Google Tasks in step with Google. A pull gathers the tasks of every list in
 * memory and then replaces the account's rows in one go. The push functions find the account and
 * list, send the change, and touch the row only after Google has accepted it. Task JSON is turned
 * into rows by read_task, and rows are written through write_while_connected, which checks the
 * account in the same transaction.
 */
#include "sync_google/tasks.h"

#include <set>

#include "base/addresses.h"
#include "base/text.h"
#include "base/unicode.h"
#include "db/database.h"
#include "json/json.h"
#include "json/value.h"
#include "sync_google/accounts.h"
#include "sync_google/timestamps.h"

namespace orvane {
namespace {

constexpr const char* open_status = "needsAction";

std::string tasks_api(std::string_view path) {
  return fmt::format("{}/tasks/v1/{}", addresses::google_tasks, path);
}

// Both ids are encoded because tasks_api inserts the path as it is; a slash or question mark in an
// id would otherwise change the address.
std::string task_url(const GoogleTaskItem& task) {
  return tasks_api(fmt::format("lists/{}/tasks/{}", percent_encode(task.task_list_id), percent_encode(task.id)));
}

// Takes the YYYY-MM-DD at the front of a due time such as YYYY-MM-DDT00:00:00.000Z as text.
// Converting it to local time could move it to another day. A missing member gives an empty text,
// too short for the cut, and so no date.
std::optional<std::string> due_date_of(const json::Value& item) {
  return text_between(json::text_member(item, "due").value_or(""), 0, 10);
}

// The first entry that points to Keep ends the search and replaces any link noted before it.
// Without one, the first non-empty link stays. With a mail link followed by a Keep link, the task
// is marked as Keep.
void read_source(const json::Value& item, GoogleTaskItem& task) {
  const auto mark_as_keep = [&](const std::string& link) {
    task.source_link = link;
    task.source_type = "keep";
    task.is_from_keep = true;
  };
  for (const json::Value& entry : json::array_member(item, "links")) {
    const std::string link = json::text_member(entry, "link").value_or("");
    const std::string type = json::text_member(entry, "type").value_or("");
    const std::string words = to_lower(type + " " + json::text_member(entry, "description").value_or(""));
    if (contains(link, addresses::google_keep_host) || contains(words, "keep")) return mark_as_keep(link);
    if (task.source_link.empty() && !link.empty()) {
      task.source_link = link;
      task.source_type = type;
    }
  }
  const std::string web_link = json::text_member(item, "webViewLink").value_or("");
  // Reached only when no entry was from Keep; a match here still takes precedence over an ordinary
  // link found above.
  if (contains(web_link, addresses::google_keep_host)) mark_as_keep(web_link);
}

// `task` brings the account, the list, and what stands in for members that Google leaves out.
GoogleTaskItem read_task(const json::Value& item, GoogleTaskItem task, const Clock& clock) {
  task.id = json::text_member(item, "id").value_or("");
  task.title = json::text_member(item, "title").value_or(task.title);
  task.notes = json::text_member(item, "notes").value_or(task.notes);
  task.due_date = due_date_of(item).value_or(task.due_date);
  task.status = json::text_member(item, "status").value_or(open_status);
  task.updated_at = json::text_member(item, "updated").value_or(clock.timestamp());
  return task;
}

// Looks through the rows of all accounts, since callers know only the task's id. An unknown id is
// an empty optional, not an error.
Result<std::optional<GoogleTaskItem>> find_google_task(Database& db, const std::string& id) {
  for (GoogleTaskItem& task : TRY(db.list_google_tasks())) {
    if (task.id == id) return std::move(task);
  }
  return std::nullopt;
}

// An account that was disconnected during the request gets no rows.
Result<void> write_while_connected(Database& db, const std::string& account_id,
                                   const std::function<Result<void>()>& write) {
  // Check and write share a transaction, so a disconnect cannot slip in between them. When the
  // account is not found, write is not called and the error goes to the caller.
  return db.transaction([&]() -> Result<void> {
    TRY(find_sync_account(db, account_id));
    return write();
  });
}

Result<GoogleTaskItem> save_task(Database& db, const GoogleTaskItem& task) {
  // The map drops the value of the save, because write has to return a Result<void>. The caller
  // gets the task as it was passed in, not a row read back.
  TRY(write_while_connected(db, task.account_id, [&] { return db.save_google_task(task).map([](auto&&) {}); }));
  return task;
}

}  // namespace

// All requests are finished before the first write, so a failure in the last list leaves the old
// rows as they were, and no transaction is open while the network is slow.
GoogleResult<TaskCounts> pull_google_tasks(const GoogleServices& services, const GoogleHttp& http,
                                           const std::string& account_id) {
  const FailureTexts list_texts{"Lỗi tải danh sách Google Tasks: {}", "Google Tasks API trả về HTTP {}."};
  std::vector<GoogleTaskItem> tasks;
  std::set<std::string> seen;
  TaskCounts counts;
  for (const json::Value& list : TRY(http.list_items(tasks_api("users/@me/lists?maxResults=100"), list_texts))) {
    const GoogleTaskItem of_list{.account_id = account_id,
                                 .task_list_id = json::text_member(list, "id").value_or(""),
                                 .task_list_title = json::text_member(list, "title").value_or("Nhiệm vụ")};
    if (of_list.task_list_id.empty()) continue;
    // Completed and hidden tasks are requested as well, because the replacement below would drop
    // the row of a task that is not listed.
    const std::string url = tasks_api(fmt::format("lists/{}/tasks?showCompleted=true&showHidden=true&maxResults=100",
                                                  percent_encode(of_list.task_list_id)));
    const FailureTexts texts{"Lỗi tải Google Tasks (" + of_list.task_list_title + "): {}",
                             "Lỗi tải danh sách '" + of_list.task_list_title + "' (HTTP {})."};
    for (const json::Value& item : TRY(http.list_items(url, texts))) {
      GoogleTaskItem task = read_task(item, of_list, services.clock);
      task.title = std::string(trim(task.title));
      // Trimming comes first so that a title of blanks counts as empty. These tests stand before
      // the insert into seen: a deleted copy in one list must not shadow the live task in a later
      // one.
      if (json::bool_member(item, "deleted") == true || task.id.empty() || task.title.empty()) continue;
      // A task that moves between two requests is listed twice.
      if (!seen.insert(task.id).second) continue;
      read_source(item, task);
      counts.from_keep += task.is_from_keep;
      tasks.push_back(std::move(task));
    }
  }
  TRY(write_while_connected(services.db, account_id,
                            [&] { return services.db.replace_google_tasks(account_id, tasks); }));
  counts.stored = tasks.size();
  return counts;
}

Result<GoogleTaskItem> push_new_google_task(const GoogleServices& services, const std::string& account_id,
                                            const OAuthClient& client, const NewTask& task) {
  const GoogleHttp http = TRY(authorize(services, account_id, client));
  json::Value body{{"title", trim(task.title)}, {"notes", trim(task.notes)}, {"status", open_status}};
  // Google gets the date as midnight UTC, the form that due_date_of cuts back to the same date. A
  // blank date leaves the member out altogether.
  if (!is_blank(task.due_date)) body["due"] = fmt::format("{}T00:00:00.000Z", trim(task.due_date));

  const FailureTexts texts{"Không thể tạo Google Task: {}", "Google Tasks từ chối tạo việc mới (HTTP {}).", ""};
  const json::Value reply =
      TRY(with_error_text(successful_json(http.post(tasks_api("lists/@default/tasks"), body), texts)));
  // Tested before read_task, which would turn a missing id into an empty one and leave a row that
  // no later push could address.
  if (!json::text_member(reply, "id")) return fail("Google Tasks không trả về ID: {}", json::to_text(reply));

  // Fills in what the reply omits; where the reply has a member, Google's value wins. "@default"
  // is Google's alias for the user's default list and works in task_url too, until a pull stores
  // the list's own id.
  const GoogleTaskItem as_given{.account_id = account_id,
                                .task_list_id = "@default",
                                .task_list_title = "Nhiệm vụ của tôi",
                                .title = task.title,
                                .notes = task.notes,
                                .due_date = task.due_date};
  return save_task(services.db, read_task(reply, as_given, services.clock));
}

Result<GoogleTaskItem> push_google_task_status(const GoogleServices& services, const std::string& task_id,
                                               bool completed, const OAuthClient& client) {
  // The stored row supplies the account and the list id that the request needs. This is a copy, so
  // a refused change leaves the row untouched.
  auto task = TRY(find_google_task(services.db, task_id));
  if (!task) return fail("Không tìm thấy công việc Google Tasks.");
  const GoogleHttp http = TRY(authorize(services, task->account_id, client));

  task->status = completed ? "completed" : open_status;
  json::Value body{{"status", task->status}};
  // In a PATCH an absent member means no change, so reopening a task has to send null to clear the
  // completion time.
  if (!completed) body["completed"] = nullptr;
  const FailureTexts texts{"Không thể cập nhật trạng thái Google Task: {}", "Google Tasks từ chối cập nhật (HTTP {})",
                           ""};
  TRY(with_error_text(successful_body(http.patch(task_url(*task), body), texts)));

  task->updated_at = services.clock.timestamp();
  return save_task(services.db, *task);
}

Result<void> push_google_task_deletion(const GoogleServices& services, const std::string& task_id,
                                       const OAuthClient& client) {
  const auto task = TRY(find_google_task(services.db, task_id));
  // Without a row, or once its account is disconnected, there is nothing to ask Google for and
  // only the local delete below is done.
  if (task && find_sync_account(services.db, task->account_id)) {
    const auto reply = TRY(authorize(services, task->account_id, client)).remove(task_url(*task));
    const FailureTexts texts{"Không thể xóa công việc trên Google Tasks: {}",
                             "Google Tasks từ chối xóa công việc (HTTP {}).", ""};
    // A task that Google no longer has counts as deleted. This lets a deletion be repeated when it
    // reached Google but the row was not removed.
    if (!says_gone(reply)) TRY(with_error_text(successful_body(reply, texts)));
  }
  return services.db.delete_google_task(task_id);
}

}  // namespace orvane
