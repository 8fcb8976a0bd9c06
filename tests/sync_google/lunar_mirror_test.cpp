/*
 * Checks the extra Google calendar into which a run copies the solar dates of lunar events. The
 * tests change an event on the computer, sync, and compare the calendar's items, the count of
 * exported copies and the requests sent. Each copy carries a key made of the event's id and its
 * date, which tells it apart from what the user adds there.
 */
#include "sync_google/computer.h"

namespace orvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

struct LunarMirror : SyncTest {
  LunarMirror() {
    pc.options = {.sync_calendar = false, .sync_tasks = false, .sync_drive_notes = false};
    google.held()->an.page_size = 50;
  }

  // Index 0 is the primary calendar. This one appears with the first lunar event to export, and
  // at() throws until then.
  stand_in::Calendar& mirror() { return google.held()->an.calendars.at(1); }

  // "key title", by date.
  std::vector<std::string> items() {
    std::vector<std::string> texts;
    for (json::Value& item : mirror().events()) {
      const std::string summary = item["summary"];
      texts.push_back(item["extendedProperties"]["private"].value("orv_lunar_key", "-") + " " +
                      summary.substr(0, summary.find(" (")));
    }
    std::ranges::sort(texts);
    return texts;
  }
};

TEST_F(LunarMirror, FollowsAnEventThroughItsLifeAndLeavesThePastAlone) {
  pc.sync();
  EXPECT_THAT(google.held()->an.calendars, SizeIs(1));

  pc.save(lunar_event("a@b", "Giỗ"));
  EXPECT_EQ(pc.sync().lunar_exported, 3);
  EXPECT_EQ(mirror().summary, "Lịch Âm — Orvane");
  EXPECT_THAT(items(), ElementsAre("a@b@2025-09-06 Giỗ", "a@b@2026-08-27 Giỗ", "a@b@2027-08-16 Giỗ"));
  EXPECT_EQ(pc.sync().lunar_exported, 0);

  // The copy of 2025-09-06 now lies in the past and keeps its old title. Those of 2026 and 2027
  // are patched and 2028 is added; only the added one counts as exported.
  clock.set("2025-10-01T09:00:00+07:00");
  pc.edit("a@b",
          [](CalendarEvent& event) { event.title = "Giỗ ông", event.is_all_day = false, event.event_time = ""; });
  EXPECT_EQ(pc.sync().lunar_exported, 1);
  EXPECT_THAT(items(), ElementsAre("a@b@2025-09-06 Giỗ", "a@b@2026-08-27 Giỗ ông", "a@b@2027-08-16 Giỗ ông",
                                   "a@b@2028-09-03 Giỗ ông"));
  // 01:15Z is 08:15 at +07:00, the end that a timed event without a time also gets in the mapping
  // tests.
  EXPECT_EQ(mirror().events().at(1)["end"]["dateTime"], "2026-08-27T01:15:00Z");

  // Neither an edit that does not show there nor one made there causes a write.
  pc.edit("a@b", [](CalendarEvent& event) { event.color = "#111111"; });
  google.take_requests();
  pc.sync();
  mirror().patch(mirror().events().at(1)["id"], {{"location", "Quê"}});
  pc.sync();
  EXPECT_THAT(google.take_requests("PATCH"), IsEmpty());
  EXPECT_EQ(mirror().events().back()["location"], "Quê");

  mirror().insert(google_item("phone1", "The user's own"));
  pc.edit("a@b", [](CalendarEvent& event) { event.is_locked = true; });
  pc.sync();
  EXPECT_THAT(summaries(mirror()), ElementsAre("The user's own"));
}

TEST_F(LunarMirror, ARunsWritesAreLimitedAndItsFailuresTold) {
  CalendarEvent daily = lunar_event("a", "Tụng kinh");
  daily.recurrence_type = "daily";
  pc.save(daily);
  // The final slash leaves out the request that creates the calendar itself. 119 exported and 1
  // refused make 120 for the run.
  google.on_next("POST /calendar/v3/calendars/", Fate{403}, 5);
  const GoogleSyncResult result = pc.sync();
  EXPECT_EQ(result.lunar_exported, 119);
  EXPECT_THAT(result.warnings, ElementsAre("Âm lịch Google: Không thể ghi 1 mục vào lịch Âm trên Google (HTTP 403)."));

  must(pc.db->delete_event("a"));
  google.on_next("DELETE", stand_in::request_lost);
  EXPECT_THAT(pc.sync().warnings, ElementsAre(StartsWith("Âm lịch Google: Không thể ghi 1 mục")));
  // Of 119 copies 99 are gone and one deletion failed, so the run tried 100 and left 20.
  EXPECT_THAT(mirror().events(), SizeIs(20));

  // A 401 ends the run with an error where other failures become warnings, and no further copy is
  // deleted.
  google.on_next("DELETE", Fate{401});
  EXPECT_EQ(error_of(pc.try_sync()), "Phiên đăng nhập Google đã hết hạn (HTTP 401).");
  EXPECT_THAT(mirror().events(), SizeIs(20));
}

}  // namespace
}  // namespace orvane
