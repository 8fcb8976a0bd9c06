/*
 * Takes the Google commands through the application from sign-in to sync and removal of the
 * account, over HTTP that a controlled Google answers. `connect` makes the application open an
 * address, a second thread plays the browser there and returns to the application's callback, and
 * `call` waits for both the answer and the page shown. Tests steer this through `client`, `tamper`
 * and `google.on_next`, which have to be set before the command is called.
 */
#include <future>

#include "app_support/test_app.h"
#include "base/text.h"
#include "sync_google/computer.h"

namespace orvane {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;

struct GoogleCommands : testing::Test {
  GoogleCommands() {
    google.serve(app.http);
    app.desktop.on_open = [this](const std::string& url) -> Result<void> {
      opened = url;
      // Runs on a thread of its own, so that `on_open` can return while the command goes on to
      // wait for the callback that this visit sends.
      browser = std::async(std::launch::async, [this] { return visit(); });
      return {};
    };
  }

  // Agrees on the consent page, and gives the page that the application then shows.
  HttpResponse visit() {
    const auto direct = make_system_http_transport();
    std::string back;
    // Refusing the redirect stops the fetch at the consent page and yields the callback address.
    // The resulting failure is expected and therefore ignored.
    ignore(http_fetch(app.http, {.url = opened}, [&](const std::string& url, int) -> Result<void> {
      back = url;
      return fail("held");
    }));
    // A browser may ask for an icon first. That request must get 404 without ending the wait, or
    // the real callback below would find nobody listening.
    EXPECT_EQ(must(http_fetch(*direct, {.url = replace_all(back, "/callback", "/favicon.ico")})).status, 404);
    return must(http_fetch(*direct, {.url = tamper(back)}));
  }

  Result<json::Value> call(std::string_view command, json::Value arguments = json::Value::object()) {
    arguments.update({{"clientId", client.id}, {"clientSecret", client.secret}});
    auto answer = app.call(command, arguments);
    // `get` waits for the visit to end and leaves the future invalid, so later calls that open no
    // browser keep the last page.
    if (browser.valid()) page = browser.get();
    return answer;
  }
  Result<json::Value> connect() { return call("connect_google_calendar"); }

  // Declared first because `google` uses its clock. `browser` comes after both and is thus
  // destroyed before them, which waits for a visit still running.
  TestApp app;
  stand_in::Google google{app.clock};
  // The blanks around the id are deliberate: signing in has to work with an id pasted that way.
  OAuthClient client{" " + own_client.id + " ", own_client.secret};
  std::function<std::string(const std::string&)> tamper = std::identity();
  std::string opened;
  std::future<HttpResponse> browser;
  HttpResponse page;
};

TEST_F(GoogleCommands, AnAccountIsConnectedUsedAndRemoved) {
  // Consent without this right must still connect the account. The lack shows later, as warnings
  // of a sync that otherwise succeeds.
  google.held()->authority.withheld_scope = "/auth/drive.appdata";
  const json::Value account = must(connect());
  EXPECT_THAT(page.body, HasSubstr("Kết nối Google thành công!"));
  EXPECT_EQ(page.header("Cache-Control"), "no-store");
  EXPECT_EQ(account["display_name"], "Nguyễn Văn An");
  EXPECT_EQ(account["access_token"], "***");
  EXPECT_EQ(must(app.call("list_sync_accounts")), json::Value::array({account}));
  app.settle();
  EXPECT_THAT(app.take_event_names(), testing::Contains("hub-navigate"));

  const json::Value of_account{{"accountId", account["id"]}};
  for (const char* name : {"b", "c", "d"}) google.held()->an.add_calendar(name, name);
  const json::Value calendars = must(call("list_google_calendars", of_account));
  EXPECT_EQ(calendars.size(), 4);
  EXPECT_EQ(calendars[0]["primary"], true);

  const json::Value result = must(call("sync_google_calendar", of_account));
  EXPECT_EQ(result["warnings"],
            parsed(R"j(["Tài khoản chưa cấp quyền Google Drive AppData (đồng bộ Ghi chú & Lịch Âm).",
                                           "Drive Ghi chú: Google Drive AppData trả về HTTP 403."])j"));
  EXPECT_EQ(app.take_broadcasts().at(3).payload, result);
  EXPECT_THAT(must(read_file(app.data_dir() / "logs/app.log")), HasSubstr(result["message"]));

  // Signing in again, now with every right, goes on where the last run ended.
  google.held()->authority.withheld_scope = "";
  // The account keeps its sync token when it is connected again, so the calendar is not read from
  // the start.
  EXPECT_THAT(must(connect())["sync_token"], HasSubstr("primary"));
  EXPECT_THAT(must(call("sync_google_calendar", of_account))["warnings"], IsEmpty());

  must(app.call("delete_sync_account", {{"id", account["id"]}}));
  // Discards what has been broadcast so far, so that the check below sees only the refused sync,
  // which must announce nothing.
  app.take_broadcasts();
  EXPECT_EQ(error_of(call("sync_google_calendar", of_account)), "Không tìm thấy tài khoản Google đã kết nối.");
  EXPECT_THAT(app.take_event_names(), IsEmpty());
}

TEST_F(GoogleCommands, WithoutAClientTheBrokerSignsInAndRefreshes) {
  // An id of nothing but blanks counts as no client, which sends the sign-in through the broker.
  client = {" ", ""};
  const json::Value of_account{{"accountId", must(connect())["id"]}};
  EXPECT_THAT(opened, EndsWith("&mode=sync&direct=1"));
  EXPECT_THAT(page.body, HasSubstr("Đã chọn Gmail thành công!"));

  // An hour on, the access token has run out and the next command must refresh it. The refusal is
  // queued for one request, so the same command succeeds when repeated.
  app.clock.advance_seconds(3600);
  google.on_next("/api/refresh", Fate{400});
  EXPECT_THAT(error_of(call("list_google_calendars", of_account)),
              EndsWith(" đã hết hạn — vui lòng bấm Đăng nhập lại."));
  must(call("list_google_calendars", of_account));

  // Without the broker's configuration the address lacks "direct=1". The exchange then gives an
  // address but no tokens, so the command reports an error and the list still has the one account.
  google.on_next("/api/config", stand_in::request_lost);
  google.on_next("/api/exchange", Fate{.body = R"({"email":"x@y"})"});
  EXPECT_THAT(error_of(connect()), HasSubstr("Đã xác thực Gmail x@y!"));
  EXPECT_THAT(opened, EndsWith("&mode=sync"));
  EXPECT_EQ(must(app.call("list_sync_accounts")).size(), 1);
}

TEST_F(GoogleCommands, ASignInThatGoesWrongStoresNothing) {
  // Each text is appended to a genuine callback, so a repeated parameter has to replace the
  // earlier one. "%3Cb%3E" arrives as "<b>": the page must escape it, while the error holds it
  // plain. With a wrong code the page still reports success, as the code is exchanged only
  // afterwards.
  const struct {
    std::string added, shown, error;
  } callbacks[] = {{"&error=%3Cb%3E", "Mã lỗi: &lt;b&gt;.", "Đăng nhập Google bị hủy hoặc từ chối: <b>"},
                   {"&state=forged", "CSRF state mismatch", "Xác thực bảo mật state không khớp."},
                   {"&code=", "Thiếu mã xác thực", "Không nhận được mã xác thực (code) từ Google."},
                   {"&code=stolen", "thành công", "Mã xác thực OAuth không hợp lệ"}};
  for (const auto& callback : callbacks) {
    tamper = [&](const std::string& url) { return url + callback.added; };
    EXPECT_THAT(error_of(connect()), HasSubstr(callback.error));
    EXPECT_THAT(page.body, HasSubstr(callback.shown));
  }
  tamper = std::identity();
  google.on_next("userinfo", Fate{503});
  EXPECT_THAT(error_of(connect()), HasSubstr("(HTTP 503)"));

  // No browser answers here. The clock jumps by the full 150 seconds, so the timeout is reached
  // without a real wait.
  app.desktop.on_open = [&](const std::string&) -> Result<void> {
    app.clock.advance_seconds(150);
    return {};
  };
  EXPECT_EQ(error_of(connect()), "Hết thời gian chờ đăng nhập Google (150 giây).");
  EXPECT_THAT(must(app.call("list_sync_accounts")), IsEmpty());
}

// However it goes on, an answer is cut at 64 MiB: signing in fails, as do the list and a run's part of the calendar.
TEST_F(GoogleCommands, AnAnswerWithoutEndIsCutAtItsLimit) {
  const std::string too_large = "phản hồi của máy chủ vượt quá giới hạn 64 MB";
  // Two answers never end, one of them without chunks, and the third announces 300 MiB (300 << 20
  // bytes). The limit must hold whether or not a length is known beforehand.
  const ServerReply replies[] = {ServerReply::endless(/*chunked=*/true), ServerReply::endless(/*chunked=*/false),
                                 ServerReply::of_length(300 << 20)};
  for (const ServerReply& reply : replies) {
    google.on_next("POST /token", Fate{.reply = reply});
    EXPECT_EQ(error_of(connect()), "Lỗi đổi token Google: " + too_large);
  }
  EXPECT_THAT(must(app.call("list_sync_accounts")), IsEmpty());

  const json::Value of_account{{"accountId", must(connect())["id"]}};
  for (const ServerReply& reply : replies) {
    google.on_next("calendarList", Fate{.reply = reply});
    EXPECT_EQ(error_of(call("list_google_calendars", of_account)), "Không thể tải danh sách lịch Google: " + too_large);
    google.on_next("/events?", Fate{.reply = reply});
    // The command itself succeeds: a calendar whose answer is cut costs a warning, not the run.
    EXPECT_THAT(must(call("sync_google_calendar", of_account))["warnings"],
                testing::Contains("Lỗi tải lịch Google (primary): " + too_large));
  }
}

}  // namespace
}  // namespace orvane
