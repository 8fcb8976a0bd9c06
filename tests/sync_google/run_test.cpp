#include "base/text.h"
#include "json/json.h"
#include "settings/settings.h"
#include "support/test_shell.h"
#include "sync_google/accounts.h"
#include "sync_google/auto_sync.h"
#include "sync_google/computer.h"
#include "sync_google/tasks.h"

namespace orvane {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

struct SyncRun : SyncTest {
  SyncAccount account() { return must(find_sync_account(*pc.db, pc.account_id)); }
};

TEST_F(SyncRun, AFailedPartIsAWarningUnlessGoogleRefusedTheToken) {
  must(pc.db->kv_set("oauth_scope_warn_" + pc.account_id, R"(["A"])"));
  // The title holds "401" and the words for "expired", so a program that looked for them in the
  // error text would take this 500 for a refused token.
  google.held()->an.task_lists.front().title = "Phòng 401 hết hạn";
  google.on_next("/tasks?", Fate{500});
  EXPECT_EQ(pc.sync().message,
            "Đồng bộ hoàn tất (an.nguyen@example.com): Lịch +0/↑0/-0, Âm lịch +0, Tasks/Keep 0 (0 từ Keep), Drive Ghi "
            "chú đã đồng bộ (+0). Cảnh báo: A | Google Tasks/Keep: Lỗi tải danh sách 'Phòng 401 hết hạn' (HTTP 500).");
  EXPECT_EQ(account().last_sync_at, clock.timestamp());

  const SyncAccount before = account();
  google.take_requests();
  google.on_next("/tasks?", Fate{401});
  EXPECT_EQ(error_of(pc.try_sync()), "Phiên đăng nhập Google đã hết hạn (HTTP 401).");
  EXPECT_THAT(google.take_requests("/drive/"), IsEmpty());
  EXPECT_EQ(account(), before);
}

TEST_F(SyncRun, ARunUndoesNeitherADisconnectionNorANewSignIn) {
  google.held()->an.task_lists.front().tasks = {{{"id", "t"}, {"title", "Task"}}};
  for (const char* moment : {"POST /token", "/tasks?"}) {
    // The token has to be stale in each round, or the run would send no "POST /token" for the hook
    // to catch.
    clock.advance_seconds(3600);
    google.on_next(moment, meanwhile([&] { must(pc.db->delete_sync_account(pc.account_id)); }));
    ignore(pc.try_sync());
    EXPECT_THAT(must(pc.db->list_sync_accounts()), IsEmpty());
    EXPECT_THAT(must(pc.db->list_google_tasks()), IsEmpty());

    pc.connect(google.an);
    clock.advance_seconds(3600);
    std::string newest;
    // The comma keeps the order: the new sign-in is stored first, and only then is its token read.
    // The run must not write back the account that it loaded before.
    google.on_next(moment, meanwhile([&] { pc.connect(google.an), newest = account().refresh_token; }));
    pc.sync();
    const auto held = google.held();  // for what the hook wrote
    EXPECT_EQ(account().refresh_token, newest);
  }
}

TEST_F(SyncRun, ATokenIsRefreshedNinetySecondsEarlyAndNeverShown) {
  const SyncAccount first = account();
  const auto token = [&](const OAuthClient& client) {
    return ensure_google_access_token(*pc.services, account(), client);
  };
  // The access token lives 3599 seconds. After 3508 of them 91 are left, and the stored one is
  // returned even without a client; a second later 90 are left, and the client is needed.
  clock.advance_seconds(3599 - 91);
  EXPECT_EQ(must(token({})), first.access_token);
  clock.advance_seconds(1);

  EXPECT_THAT(error_of(token({" "})), HasSubstr("Vui lòng nhập Google OAuth Desktop Client ID"));
  EXPECT_THAT(error_of(token({own_client.id})), HasSubstr("(lỗi thiếu client_secret)"));
  EXPECT_THAT(error_of(token({own_client.id, "wrong"})), HasSubstr("(invalid_client: Unauthorized)"));
  // A failed refresh leaves the stored token stale, so the next call asks Google again. Tokens in
  // a reply are masked, also inside a description, while an empty or null one is shown as it is. A
  // reply that is not JSON is reported as {}.
  const std::pair<std::string, std::string> refusals[] = {
      {R"({"error":"invalid_grant"})", "đã hết hạn hoặc bị thu hồi (invalid_grant)"},
      {"<html>", "Lỗi xác thực Google (oauth_error): {}"},
      {R"({"access_token":"a","refresh_token":"b"})", R"(: {"access_token":"***","refresh_token":"***"})"},
      {R"({"access_token":"","id_token":null,"refresh_token":"b"})",
       R"(: {"access_token":"","id_token":null,"refresh_token":"***"})"},
      {R"({"error":"odd","error_description":"bad )" + first.refresh_token + "\"}", "(odd): bad ***"}};
  for (const auto& [body, text] : refusals) {
    google.on_next("POST /token", Fate{.status = 400, .body = body});
    EXPECT_THAT(error_of(token(own_client)), HasSubstr(text));
  }
  EXPECT_EQ(account(), first);

  EXPECT_NE(must(token(own_client)), first.access_token);
  EXPECT_EQ(account().refresh_token, first.refresh_token);
  EXPECT_EQ(account().expires_at, clock.now().seconds + 3599);
}

TEST_F(SyncRun, TasksAreReadFromEveryPageAndKeepRemindersRecognised) {
  // Task 3 has both an email link and a Keep description, and Keep wins. A hidden task counts, but
  // one with a blank title, a deletion mark or no id does not, which leaves 4 tasks, 2 of them
  // from Keep.
  google.held()->an.task_lists.push_back({"second", "", parsed(R"([
      {"id":"1","title":" Plain ","due":"2025-03-09T00:00:00.000Z"},
      {"id":"2","title":"Mail","due":"soon","links":[{"type":"x"},{"type":"email","link":"https://m"},{"link":"https://n"}]},
      {"id":"3","title":"Named","links":[{"type":"email","link":"https://m"},{"description":"From KEEP"}]},
      {"id":"4","title":"Viewed","hidden":true,"webViewLink":"https://keep.google.com/#1"},
      {"id":"5","title":"  "}, {"id":"6","title":"Gone","deleted":true}, {"title":"No id"}])")});
  const GoogleSyncResult result = pc.sync();
  EXPECT_EQ(std::pair(result.tasks_synced, result.keep_reminders_count), std::pair(std::uint64_t{4}, std::uint64_t{2}));

  google.on_next("lists/second/tasks", Fate{403}, 1);
  EXPECT_THAT(pc.sync().warnings, SizeIs(1));
  std::vector<std::string> rows;
  for (const GoogleTaskItem& task : must(pc.db->list_google_tasks())) {
    rows.push_back(join({task.title, task.due_date, task.source_type, task.source_link}, "|"));
  }
  EXPECT_THAT(rows, testing::UnorderedElementsAre("Plain|2025-03-09||", "Mail||email|https://m", "Named||keep|",
                                                  "Viewed||keep|https://keep.google.com/#1"));
}

TEST_F(SyncRun, ATaskChangesHereOnlyAfterGoogleAgreed) {
  const GoogleTaskItem task =
      must(push_new_google_task(*pc.services, pc.account_id, own_client, {" A ", "", " 2025-03-09"}));
  EXPECT_EQ(google.take_requests().back().body,
            R"({"due":"2025-03-09T00:00:00.000Z","notes":"","status":"needsAction","title":"A"})");
  google.on_next("PATCH", Fate{401});
  EXPECT_EQ(error_of(push_google_task_status(*pc.services, task.id, true, own_client)),
            "Google Tasks từ chối cập nhật (HTTP 401)");
  google.on_next("DELETE", Fate{500});
  EXPECT_EQ(error_of(push_google_task_deletion(*pc.services, task.id, own_client)),
            "Google Tasks từ chối xóa công việc (HTTP 500).");
  EXPECT_THAT(must(pc.db->list_google_tasks()), ElementsAre(task));

  must(push_google_task_status(*pc.services, task.id, false, own_client));
  EXPECT_EQ(google.take_requests().back().body, R"({"completed":null,"status":"needsAction"})");
  // The task is already gone at Google; the deletion counts as done all the same and removes the
  // row here.
  google.held()->an.task_lists.front().tasks.clear();
  must(push_google_task_deletion(*pc.services, task.id, own_client));
  EXPECT_THAT(must(pc.db->list_google_tasks()), IsEmpty());
}

TEST_F(SyncRun, AutomaticPassesKeepTheIntervalAndBackOffWhileTheyFail) {
  TestShell pages;
  std::chrono::seconds uptime{0};
  GoogleAutoSync auto_sync(*pc.services, pages.shell(), [&] { return uptime; });
  const auto minutes_to_next_pass = [&](const json::Value& changes) {
    json::Value settings{{"google_client_id", own_client.id}, {"google_client_secret", own_client.secret}};
    settings.update(changes);
    must(store_settings(*pc.db, settings));
    // 300 minutes exceed the longest interval, 240, so -1 means that no pass is due. Returning
    // right after a pass makes the next call count from that pass.
    for (int minutes = 1; minutes <= 300; ++minutes) {
      uptime += 1min;
      auto_sync.tick();
      if (!google.take_requests().empty()) return minutes;
    }
    return -1;
  };
  const json::Value usual = json::Value::object();
  clock.advance_seconds(3600);  // so that the stored secret is needed
  EXPECT_EQ(minutes_to_next_pass(usual), 1);
  EXPECT_THAT(pages.take_event_names(),
              ElementsAre("events-changed", "notes-changed", "tasks-changed", "google-sync-status"));
  // Whole numbers from 0 up are held between 5 and 240, so 0 gives 5 and 1000 gives 240, while a
  // negative number or a fraction falls back to the usual 15.
  for (const auto& [setting, minutes] : {std::pair{"0", 5}, {"6", 6}, {"1000", 240}, {"-5", 15}, {"7.5", 15}}) {
    EXPECT_EQ(minutes_to_next_pass({{"google_sync_interval_min", parsed(setting)}}), minutes) << setting;
  }
  EXPECT_EQ(minutes_to_next_pass({{"google_auto_sync", false}}), -1);

  google.held()->on_every_request = [](const IncomingRequest&) { return Fate{401}; };
  // After 300 minutes without a pass one is overdue, hence the 1. Each failure in a row then adds
  // 5 minutes to the usual 15: 20 after one, 45 after six, and no more after that.
  for (const int minutes : {1, 20, 25, 30, 35, 40, 45, 45}) EXPECT_EQ(minutes_to_next_pass(usual), minutes);
  google.held()->on_every_request = nullptr;
  // The last failure still sets the first wait, and the pass that then succeeds brings back 15.
  for (const int minutes : {45, 15}) EXPECT_EQ(minutes_to_next_pass(usual), minutes);
  EXPECT_THAT(must(read_file(pc.folder / "logs/app.log")), HasSubstr("[AutoSync] Phiên đăng nhập Google đã hết hạn"));
}

}  // namespace
}  // namespace orvane
