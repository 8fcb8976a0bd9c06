/*
 * Checks that the program stops reading a Google listing whose pages never end, and that a later
 * run over an honest listing makes up for it. `answer_endlessly` takes over the chosen requests
 * until `honestly` is called, and `pages` counts those requests. The tests try the hosts in turn
 * on one computer, so a round starts from what the round before left. They differ in what a cut
 * listing may change: calendar events already read are kept, while the lunar mirror and the tasks
 * stay as they were.
 */
#include "json/json.h"
#include "sync_google/accounts.h"
#include "sync_google/calendars.h"
#include "sync_google/computer.h"
#include "sync_google/event_item.h"
#include "sync_google/event_links.h"

namespace orvane {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

// `cut_short` has this number written out, so the two must change together.
constexpr std::size_t most_pages = 5;

// A host that does not end a listing: each page holds one new item and names a next page.
struct Host {
  std::string name;
  std::function<std::string(std::size_t page)> next_token;
  std::string failure;
  // The pages that the program asks for before it stops.
  std::size_t pages_read;
};

const std::string cut_short = "Google vẫn chưa trả hết sau 5 trang — đã dừng tải.";
const std::string repeated = "Google trả lại mã trang đã dùng — đã dừng tải để không lặp mãi.";

// The two texts above are copied here at start-up, so they must stay defined before this array.
// With the same token, page 2 names "again" a second time. Three in turn gives the remainders 1,
// 2, 0, 1, so page 4 is the first to repeat. New tokens never repeat, so only the limit of 5 stops
// them.
const Host hosts[] = {
    {"new tokens", [](std::size_t page) { return "next " + std::to_string(page); }, cut_short, most_pages},
    {"the same token", [](std::size_t) { return std::string("again"); }, repeated, 2},
    {"three tokens in turn", [](std::size_t page) { return "turn+/=" + std::to_string(page % 3); }, repeated, 4},
};

struct Paging : SyncTest {
  Paging() { pc.services->most_pages = most_pages; }

  // Until `honestly`, the listings that `is_listing` picks never end. After some pages more than the program may
  // read, one does end, so that a program that does not stop still comes back and shows what it read.
  void answer_endlessly(const Host& host, std::function<bool(stand_in::Call&)> is_listing) {
    pages = 0;
    // `host` is held by reference and must outlive the hook, which the elements of `hosts` do;
    // `is_listing` is copied, since callers pass temporaries.
    google.held()->on_every_request = [this, &host, is_listing](const IncomingRequest& request) {
      stand_in::Call call(request);
      if (call.method != "GET" || !is_listing(call)) return Fate();
      const std::string n = std::to_string(++pages);
      json::Value item = google_item("endless" + n, "Trang " + n);
      // Calendar events carry their name in `summary`, tasks and task lists in `title`; with both,
      // one item serves the listings of either service.
      item["title"] = "Trang " + n;
      json::Value page{{"items", json::Value::array({item})}};
      if (pages < 10 * most_pages) {
        page["nextPageToken"] = host.next_token(pages);
      } else {
        page["nextSyncToken"] = "given up";
      }
      // With a status, the request is not carried out, and no page of the stand-in's own is looked for.
      return Fate{.status = 200, .reply = stand_in::reply_with(page)};
    };
  }
  void honestly() { google.held()->on_every_request = nullptr; }

  static std::function<bool(stand_in::Call&)> events_of(const std::string& calendar) {
    return [calendar](stand_in::Call& call) {
      return call.is("GET /calendar/v3/calendars/*/events") && call.ids[0] == calendar;
    };
  }

  std::string tokens() { return must(find_sync_account(*pc.db, pc.account_id)).sync_token; }
  std::vector<std::string> tasks() {
    std::vector<std::string> titles;
    for (const GoogleTaskItem& task : must(pc.db->list_google_tasks())) titles.push_back(task.title);
    std::ranges::sort(titles);
    return titles;
  }

  std::size_t pages = 0;
};

// What was read stays, the calendar keeps its old token, and an event that left for it is not taken for deleted.
TEST_F(Paging, ACalendarThatNeverEndsIsReadAgainNextTime) {
  stand_in::Calendar& work = google.held()->an.add_calendar("work#1@group.calendar.google.com", "Work");
  pc.options = {.selected_calendars = {"primary", work.id},
                .sync_lunar_calendar = false,
                .sync_tasks = false,
                .sync_drive_notes = false};
  google.held()->an.primary().insert(google_item("moving", "Họp"));
  pc.sync();
  stand_in::Calendar* from = &google.held()->an.primary();
  stand_in::Calendar* to = &work;
  const std::string event_id = local_id_for("moving");

  // The event goes into work, back into primary, and into work again. The calendar it left reports
  // it gone, while the one it went into is cut off before it can show up there.
  for (const Host& host : hosts) {
    SCOPED_TRACE(host.name);
    const std::string calendar = to == &work ? work.id : "primary";
    from->move("moving", *to);
    const std::string before = tokens();
    answer_endlessly(host, events_of(calendar));
    const GoogleSyncResult failed = pc.sync();
    EXPECT_EQ(pages, host.pages_read);
    EXPECT_THAT(failed.warnings, Contains("Lỗi tải lịch Google (" + calendar + "): " + host.failure));
    EXPECT_EQ(pc.event(event_id).title, "Họp");
    EXPECT_THAT(pc.titles(), Contains("Trang " + std::to_string(host.pages_read)));
    const json::Value stored = parsed(tokens());
    // The account keeps a token per calendar, in a JSON object keyed by id. Were the failed
    // calendar's token to move on, the next run would ask only for later changes and could miss
    // the moved event.
    EXPECT_EQ(stored.value(calendar, ""), parsed(before).value(calendar, "")) << tokens();

    honestly();
    EXPECT_THAT(pc.sync().warnings, IsEmpty());
    EXPECT_EQ(pc.event(event_id).title, "Họp");
    EXPECT_EQ(must(find_link(*pc.db, event_id))->calendar_id, calendar);
    std::swap(from, to);
  }
}

// A partial list makes no second mirror calendar, and a partial listing of the mirror neither writes nor deletes.
TEST_F(Paging, TheMirrorWritesNothingFromAListThatNeverEnds) {
  pc.options = {.sync_calendar = false, .sync_tasks = false, .sync_drive_notes = false};
  // The limit of five pages holds for honest runs too, so at 50 items a page a listing may have up
  // to 250.
  google.held()->an.page_size = 50;
  pc.save(lunar_event("first", "Giỗ"));
  pc.sync();
  const std::string mirror = google.held()->an.calendars.at(1).id;
  std::string last = "first";

  for (const Host& host : hosts) {
    SCOPED_TRACE(host.name);
    // The mirror now owes a deletion and an insertion, so a run that went by a partial list would
    // have something to write.
    must(pc.db->delete_event(last));
    last = host.name;
    pc.save(lunar_event(last, host.name));
    const std::vector<std::string> items = summaries(google.held()->an.calendars.at(1));

    google.take_requests();
    answer_endlessly(host, [](stand_in::Call& call) { return call.is("GET /calendar/v3/users/me/calendarList"); });
    EXPECT_THAT(pc.sync().warnings, Contains("Âm lịch Google: Không thể tải danh sách lịch Google: " + host.failure));
    EXPECT_EQ(pages, host.pages_read);
    const SyncAccount account = must(find_sync_account(*pc.db, pc.account_id));
    // The listing is fetched once more outside a run, where the error comes without the prefix of
    // the lunar part. `pages` counts on from the run before, which does no harm: for three in
    // turn, pages 5 to 8 give 2, 0, 1, 2, and the fourth repeats again.
    const GoogleHttp http(*pc.services, must(ensure_google_access_token(*pc.services, account, own_client)));
    EXPECT_EQ(error_of(with_error_text(fetch_google_calendar_list(http))),
              "Không thể tải danh sách lịch Google: " + host.failure);

    answer_endlessly(host, events_of(mirror));
    EXPECT_THAT(pc.sync().warnings, Contains("Âm lịch Google: " + host.failure));
    EXPECT_EQ(pages, host.pages_read);
    EXPECT_THAT(google.take_requests("POST "), IsEmpty());
    EXPECT_THAT(google.take_requests("PATCH "), IsEmpty());
    EXPECT_THAT(google.take_requests("DELETE "), IsEmpty());
    EXPECT_EQ(summaries(google.held()->an.calendars.at(1)), items);

    honestly();
    pc.sync();
    EXPECT_THAT(google.held()->an.calendars, SizeIs(2));
    const std::vector<std::string> now = summaries(google.held()->an.calendars.at(1));
    EXPECT_THAT(now, Contains(testing::StartsWith(host.name + " (")));
    EXPECT_THAT(now, Not(Contains(testing::StartsWith(items.front()))));
  }
}

// The tasks that were saved stay until a complete listing replaces them.
TEST_F(Paging, TasksStayAsTheyWereWhileAListingNeverEnds) {
  pc.options = {.sync_calendar = false, .sync_lunar_calendar = false, .sync_drive_notes = false};
  auto& tasks_at_google = google.held()->an.task_lists.front().tasks;
  tasks_at_google = {{{"id", "t0"}, {"title", "Mua hoa"}}};
  pc.sync();
  const std::pair<std::string, std::function<bool(stand_in::Call&)>> listings[] = {
      {"Lỗi tải danh sách Google Tasks: ",
       [](stand_in::Call& call) { return call.is("GET /tasks/v1/users/@me/lists"); }},
      {"Lỗi tải Google Tasks (Việc cần làm của tôi): ",
       [](stand_in::Call& call) { return call.is("GET /tasks/v1/lists/*/tasks"); }}};

  for (const auto& [text, is_listing] : listings) {
    for (const Host& host : hosts) {
      SCOPED_TRACE(text + host.name);
      const std::vector<std::string> before = tasks();
      // A new task waits at Google, so unchanged titles after the failed run show that neither it
      // nor the host's own items were saved.
      google.held()->an.task_lists.front().tasks.push_back({{"id", host.name}, {"title", host.name}});
      answer_endlessly(host, is_listing);
      EXPECT_THAT(pc.sync().warnings, Contains("Google Tasks/Keep: " + text + host.failure));
      EXPECT_EQ(pages, host.pages_read);
      EXPECT_EQ(tasks(), before);

      honestly();
      pc.sync();
      EXPECT_THAT(tasks(), Contains(host.name));
    }
  }
}

}  // namespace
}  // namespace orvane
