/*
 * Runs the two-way calendar sync between a computer's database and a Google whose answers the
 * tests control, and compares both sides after the runs. A typical test gets an event known on
 * both sides with `synced`, changes it here, at Google or both, queues a fault or a concurrent
 * action with `google.on_next`, and syncs again. The outcome is read from titles, counts, warnings
 * and the list of deletions still owed. Queued faults meet the next matching request, so they have
 * to be set before the run they are meant for. Tests that need a second device build another
 * `Computer` on the same Google and clock.
 */
#include "base/text.h"
#include "json/json.h"
#include "sync_google/computer.h"
#include "sync_google/event_body.h"
#include "sync_google/event_item.h"

namespace orvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

// Lunar calendar, tasks and notes are switched off, so that the counts and warnings of a run come
// from calendar events alone.
struct CalendarSync : SyncTest {
  CalendarSync() { pc.options = {.sync_lunar_calendar = false, .sync_tasks = false, .sync_drive_notes = false}; }

  // Sent, and its echo taken in. Gives the Google id.
  std::string synced(const CalendarEvent& event) {
    // A creation goes out after the pull of its run, so its echo is met only by the second sync.
    // Draining the request log afterwards lets a test count requests from here on.
    pc.save(event);
    pc.sync();
    pc.sync();
    google.take_requests();
    return pc.event(event.id).google_event_id;
  }

  // Each call is a whole run, not a look at the last one. Two calls in a row therefore check that
  // the second finds nothing left to do.
  std::string counts() {
    const GoogleSyncResult result = pc.sync();
    return fmt::format("pulled {} pushed {} deleted {}", result.pulled, result.pushed, result.deleted);
  }

  stand_in::Calendar& primary = google.held()->an.primary();
  stand_in::Calendar& work = google.held()->an.add_calendar("work#1@group.calendar.google.com", "Work");
  // The id under which a pulled item is stored here. It is derived from the Google id, so a test
  // can name the local event without searching for it.
  const std::string phone_event = local_id_for("phone1");
};

TEST_F(CalendarSync, CreationsEditsAndDeletionsTravelBothWays) {
  pc.save(solar_event("a", "Ours"));
  for (const char* id : {"phone1", "phone2", "phone3", "phone4"}) primary.insert(google_item(id, id));
  // The new event counts as pushed but not yet as pulled: 4 items from the phone, 1 event of ours.
  EXPECT_EQ(counts(), "pulled 4 pushed 1 deleted 0");

  pc.rename("a", "Ours, edited");
  must(pc.db->delete_event(local_id_for("phone2")));
  primary.patch("phone1", {{"summary", "Theirs, edited"}});
  primary.remove("phone3");
  // Edits go out before the pull, so the 2 pulled are "phone1" and the echo of our own rename. The
  // 2 deleted are one from each side: "phone2", deleted here and sent, and "phone3", removed at
  // Google and taken in.
  EXPECT_EQ(counts(), "pulled 2 pushed 1 deleted 2");
  EXPECT_THAT(pc.titles(), ElementsAre("Ours, edited", "Theirs, edited", "phone4"));
  EXPECT_EQ(summaries(primary), pc.titles());
  EXPECT_EQ(counts(), "pulled 0 pushed 0 deleted 0");

  // Without a valid token the run has to read the calendar from the start. All 3 events count as
  // pulled again, but none may be taken for an edit and pushed back, and the run after it is
  // incremental again.
  primary.expire_sync_tokens();
  EXPECT_EQ(counts(), "pulled 3 pushed 0 deleted 0");
  EXPECT_EQ(counts(), "pulled 0 pushed 0 deleted 0");
}

// Two items must not come in and three local events must not go out. With the counts at zero on
// both sides, each of the five is shown to be skipped without being reported as a change.
TEST_F(CalendarSync, InstancesMirrorItemsAndEventsThatMayNotLeaveTakeNoPart) {
  json::Value instance = google_item("phone1", "Instance"), mirrored = google_item("phone2", "Mirrored");
  // Google sets this field on a single occurrence of a recurring event, and its presence alone is
  // enough to keep the item out.
  instance["recurringEventId"] = "series";
  mirrored["extendedProperties"]["private"]["orv_lunar_key"] = "x@2025-07-08";
  primary.insert(instance);
  primary.insert(mirrored);
  pc.save(lunar_event("lunar", "Lunar"));
  pc.save(CalendarEvent{.title = "Matrix", .recurrence_type = "custom_matrix", .start_date = "2025-07-01"});
  pc.save(CalendarEvent{.title = "Locked", .start_date = "2025-07-01", .is_locked = true});
  EXPECT_EQ(counts(), "pulled 0 pushed 0 deleted 0");
}

TEST_F(CalendarSync, NewEventsGoToThePrimaryCalendarOrElseToTheFirstThatTakesThem) {
  // A calendar with the "reader" role can be selected and read, but an insertion into it is
  // refused with 403.
  google.held()->an.add_calendar("holidays", "Holidays", "reader");
  pc.save(solar_event("a", "A {}"));
  pc.options.selected_calendars = {"holidays", work.id};
  // The title holds braces on purpose: it has to reach the warning as it is and not be taken for a
  // format placeholder.
  EXPECT_THAT(pc.sync().warnings, ElementsAre("Không thể đẩy sự kiện mới 'A {}' lên Google (HTTP 403)."));
  pc.options.selected_calendars = {work.id};
  pc.sync();
  // `work` comes first in the selection, yet "B" goes to the primary calendar: being primary
  // outweighs the order.
  pc.options.selected_calendars = {work.id, "primary"};
  pc.save(solar_event("b", "B"));
  pc.sync();
  EXPECT_THAT(summaries(work), ElementsAre("A {}"));
  EXPECT_THAT(summaries(primary), ElementsAre("B"));
}

// Follows one edit through a refused request, a further edit during the request, an expired
// sign-in and a clock set back. In each case the edit must stay owed until Google has accepted
// exactly that text.
TEST_F(CalendarSync, AnEditIsSentUntilGoogleAcceptsItAndNoPullOverwritesIt) {
  const std::string id = synced(solar_event("a", "First"));
  pc.rename("a", "Second");
  primary.patch(id, {{"summary", "Phone"}});
  google.on_next("PATCH", Fate{503});
  EXPECT_THAT(pc.sync().warnings, ElementsAre("Không thể cập nhật sự kiện 'Second' lên Google (HTTP 503)."));
  // The same run also pulls, and at Google the title is "Phone" by now. The unsent edit has to
  // win, or the user's text would be lost because of a passing 503.
  EXPECT_THAT(pc.titles(), ElementsAre("Second"));

  // The rename to "Third" happens while the request with "Second" is under way. Its success may
  // settle only what was sent, so "Third" is still owed afterwards.
  google.on_next("PATCH", meanwhile([&] { pc.rename("a", "Third"); }));
  pc.sync();
  EXPECT_THAT(summaries(primary), ElementsAre("Second"));

  // A 401 ends the run with an error rather than a warning, and the owed edit must survive that
  // too.
  google.on_next("PATCH", Fate{401});
  EXPECT_EQ(error_of(pc.try_sync()), "Phiên đăng nhập Google đã hết hạn (HTTP 401) — vui lòng kết nối lại tài khoản.");
  pc.sync();
  EXPECT_THAT(summaries(primary), ElementsAre("Third"));

  // The edit now carries a time ten minutes before the last sync. It still has to be sent, so a
  // comparison of the two times alone cannot decide what is owed.
  clock.advance_seconds(-600);
  pc.rename("a", "After the clock went back");
  pc.sync();
  EXPECT_EQ(summaries(primary), pc.titles());
}

// Both events have changed at Google, so the pull has a reason to store them again. "a" was
// deleted before the run and its DELETE fails; "b" is deleted while the run is already reading.
// Neither may reappear, and the next run sends both deletions.
TEST_F(CalendarSync, APullDoesNotBringBackADeletedEvent) {
  const std::string a = synced(solar_event("a", "A")), b = synced(solar_event("b", "B"));
  primary.patch(a, {{"summary", "A2"}});
  primary.patch(b, {{"summary", "B2"}});
  must(pc.db->delete_event("a"));
  google.on_next("DELETE", Fate{500});
  google.on_next("GET /calendar", meanwhile([&] { must(pc.db->delete_event("b")); }));
  EXPECT_THAT(pc.sync().warnings, ElementsAre("Không thể xóa sự kiện " + a + " trên Google (HTTP 500)."));
  EXPECT_THAT(pc.titles(), IsEmpty());
  EXPECT_EQ(counts(), "pulled 0 pushed 0 deleted 2");
  EXPECT_THAT(primary.events(), IsEmpty());
}

// The creation reaches Google but its answer does not come back, so this side cannot know whether
// the event exists there. Whatever follows, the retry must end with at most one event, the same on
// both sides.
TEST_F(CalendarSync, ALostReplyMakesNoDuplicateWhateverHappensNext) {
  // What happens between the lost answer and the next run: nothing, a failing read, an edit, an
  // edit with a failing read, a deletion here, a deletion at Google. The failing reads matter
  // because the retry then cannot find the first copy by way of the pull.
  const std::vector<std::function<void()>> sequels{
      [] {},
      [&] { google.on_next("GET /calendar", Fate{500}); },
      [&] { pc.rename("a", "Edited"); },
      [&] { pc.rename("a", "Edited"), google.on_next("GET /calendar", Fate{500}); },
      [&] { must(pc.db->delete_event("a")); },
      [&] { primary.remove(primary.events().at(0)["id"]); }};
  for (const auto& sequel : sequels) {
    pc.save(solar_event("a", "New"));
    google.on_next("POST /calendar", stand_in::reply_lost);
    EXPECT_THAT(pc.sync().warnings, ElementsAre(StartsWith("Lỗi kết nối khi đẩy 'New': ")));
    sequel();
    pc.sync();
    EXPECT_EQ(summaries(primary), pc.titles());
    // A limit rather than an exact count, as the sequels with a deletion may leave no event at
    // all.
    EXPECT_LE(pc.titles().size(), 1);
    // Clears up for the next sequel, which uses the id "a" again. After the sequel that deletes
    // the event it is gone already, so deleting an absent id has to succeed.
    must(pc.db->delete_event("a"));
    pc.sync();
    EXPECT_THAT(primary.events(), IsEmpty());
  }
}

// Changes made between sending a creation and storing its answer must neither be lost nor cause a
// second creation.
TEST_F(CalendarSync, WhatTheUserDoesDuringACreationIsKept) {
  // Keeps the event as it was before any run, without a Google id, as an open editor would.
  const CalendarEvent in_the_editor = pc.save(solar_event("a", "New"));
  google.on_next("POST /calendar", meanwhile([&] { pc.rename("a", "Edited"); }));
  pc.sync();
  pc.sync();
  EXPECT_THAT(summaries(primary), ElementsAre("Edited"));

  pc.save(in_the_editor);  // a copy from before the link
  pc.sync();
  // Saving the old copy counts as an edit of the linked event. If the missing Google id in it had
  // cut the link, the run would have created a second event beside "Edited".
  EXPECT_THAT(summaries(primary), ElementsAre("New"));

  pc.save(solar_event("b", "Short-lived"));
  google.on_next("POST /calendar", meanwhile([&] { must(pc.db->delete_event("b")); }));
  pc.sync();
  // When the answer arrives the local event is gone, but Google now has one. The remembered
  // deletion has to stay until the next run can send it there.
  EXPECT_THAT(must(pc.db->list_event_tombstones()), SizeIs(1));
  pc.sync();
  EXPECT_THAT(summaries(primary), ElementsAre("New"));
}

// While locked, an event takes nothing from Google: the phone's title is ignored and the removal
// does not delete it here. The removal does clear the link, so once unlocked the event goes out as
// a new one.
TEST_F(CalendarSync, ALockedEventIsNeitherOverwrittenNorDeleted) {
  const std::string id = synced(solar_event("a", "Private"));
  pc.edit("a", [](CalendarEvent& event) { event.is_locked = true; });
  primary.patch(id, {{"summary", "Phone"}});
  EXPECT_EQ(counts(), "pulled 0 pushed 0 deleted 0");
  primary.remove(id);
  EXPECT_EQ(counts(), "pulled 0 pushed 0 deleted 0");
  EXPECT_EQ(pc.event("a").google_event_id, "");

  pc.edit("a", [](CalendarEvent& event) { event.is_locked = false; });
  pc.sync();
  EXPECT_THAT(summaries(primary), ElementsAre("Private"));
}

// Both computers hold an unsent edit of an event that no longer exists at Google. Each would put
// it back on its own, so the two have to arrive at the same event for a single one to remain.
TEST_F(CalendarSync, EditsThatOutliveADeletionAtGoogleComeBackAsOneEvent) {
  const std::string id = synced(solar_event("a", "First"));
  Computer other(google, clock);
  other.sync();
  primary.remove(id);
  pc.rename("a", "Ours");
  // The other computer got the event by a pull, so there it is stored under the derived id and not
  // under "a".
  other.rename(local_id_for(id), "Theirs");
  // The first computer brings the event back as "Ours", the second finds it and sends "Theirs"
  // over it, and the first runs again to take that in.
  for (Computer* computer : {&pc, &other, &pc}) EXPECT_THAT(computer->sync().warnings, IsEmpty());
  EXPECT_THAT(summaries(primary), ElementsAre("Theirs"));
  EXPECT_THAT(pc.titles(), ElementsAre("Theirs"));
  EXPECT_THAT(other.titles(), ElementsAre("Theirs"));
}

// The deletion here belongs to the event that was removed at Google, not to the one that the other
// computer's edit put back. It has to be settled without touching the latter, even if its request
// is refused once and repeated.
TEST_F(CalendarSync, AnEditThatOutlivesADeletionAtGoogleIsNotReachedByADeletionHere) {
  for (const bool deletion_fails_first : {false, true}) {
    SCOPED_TRACE(deletion_fails_first ? "the deletion fails first" : "the deletion is answered at once");
    const std::string id = synced(solar_event("a", "First"));
    Computer other(google, clock);
    other.sync();
    primary.remove(id);
    other.rename(local_id_for(id), "Theirs");
    must(pc.db->delete_event("a"));
    other.sync();
    if (deletion_fails_first) google.on_next("DELETE", Fate{503});
    pc.sync();
    pc.sync();
    EXPECT_THAT(summaries(primary), ElementsAre("Theirs"));
    EXPECT_THAT(pc.titles(), ElementsAre("Theirs"));
    EXPECT_THAT(must(pc.db->list_event_tombstones()), IsEmpty());
    // Takes the id from the list rather than assuming that the returned event is "a". Deleting
    // this one must reach Google, which also leaves both sides empty for the next pass.
    must(pc.db->delete_event(must(pc.db->list_events()).at(0).id));
    pc.sync();
    other.sync();
    EXPECT_THAT(primary.events(), IsEmpty());
  }
}

// A monthly rule from the 31st or a yearly one from 29 February would skip the months and years
// without that day. Sent with BYMONTHDAY=-1 it falls on the last day instead, and the event read
// back must have its own start, end and limit again. In the last case a floating UNTIL of 23:59:59
// becomes 16:59:59Z, seven hours earlier, because it is read as local time at +07:00.
TEST_F(CalendarSync, AMonthsEndGoesOutAsARuleOfOurDaysAndComesBackAsTheSameEvent) {
  const std::pair<CalendarEvent, const char*> cases[] = {
      {{.id = "m", .title = "M", .recurrence_type = "monthly", .start_date = "2025-01-31"},
       "RRULE:FREQ=MONTHLY;BYMONTHDAY=-1"},
      {{.id = "y", .title = "Y", .recurrence_type = "yearly", .start_date = "2024-02-29", .recurring_limit = 3},
       "RRULE:FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=-1;COUNT=3"},
      // Rules that came in with an interval, and one whose UNTIL came in floating.
      {{.id = "mi",
        .title = "MI",
        .recurrence_type = "monthly",
        .start_date = "2025-01-31",
        .rrule = "FREQ=MONTHLY;INTERVAL=1"},
       "RRULE:FREQ=MONTHLY;INTERVAL=1;BYMONTHDAY=-1"},
      {{.id = "yi",
        .title = "YI",
        .recurrence_type = "yearly",
        .start_date = "2024-02-29",
        .rrule = "FREQ=YEARLY;INTERVAL=1"},
       "RRULE:FREQ=YEARLY;INTERVAL=1;BYMONTH=2;BYMONTHDAY=-1"},
      {{.id = "u",
        .title = "U",
        .recurrence_type = "daily",
        .start_date = "2025-01-01",
        .end_date = "2027-12-31",
        .rrule = "FREQ=DAILY;INTERVAL=2;UNTIL=20271231T235959"},
       "RRULE:FREQ=DAILY;INTERVAL=2;UNTIL=20271231T165959Z"},
  };
  // The fields that must survive the round trip. The text of `rrule` is not among them, as the
  // rule sent may have parts that the saved one lacks, such as BYMONTHDAY.
  const auto fields = [](const CalendarEvent& e) {
    return fmt::format("{} {} {} {} {}", e.recurrence_type, e.start_date, e.event_time, e.end_date, e.recurring_limit);
  };
  for (const auto& [event, rule] : cases) pc.save(event);
  pc.sync();
  Computer other(google, clock);
  other.sync();
  for (const auto& [event, rule] : cases) {
    // Keeps one list for both the search and the comparison with `end()`, since iterators of two
    // separate lists may not be compared.
    const auto items = primary.events();
    const auto item = std::ranges::find(items, json::Value(event.title), [](const auto& i) { return i["summary"]; });
    // An assertion, because going on would dereference the end of the list.
    ASSERT_NE(item, items.end());
    EXPECT_EQ((*item)["recurrence"], json::Value::array({rule}));
    EXPECT_EQ(fields(other.event(local_id_for((*item)["id"].get<std::string>()))), fields(event));
    EXPECT_EQ(fields(pc.event(event.id)), fields(event));
  }
}

// A move looks like a deletion in the old calendar and an item in the new one. While the new
// calendar cannot be read, the deletion must not be believed; once it can, the link follows. Later
// an edit and a deletion made here are aimed at the calendar last known, and still have to reach
// the event where it has gone.
TEST_F(CalendarSync, AMovedEventStaysTheSameEvent) {
  pc.options.selected_calendars = {"primary", work.id};
  const std::string id = synced(solar_event("a", "A"));
  primary.move(id, work);
  google.on_next("GET /calendar/v3/calendars/work", Fate{500});
  EXPECT_THAT(pc.sync().warnings, ElementsAre("Không thể tải lịch Google '" + work.id + "' (HTTP 500)."));
  EXPECT_EQ(counts(), "pulled 1 pushed 0 deleted 0");
  EXPECT_EQ(pc.event("a").google_calendar_id, work.id);

  pc.rename("a", "Edited");
  work.move(id, primary);
  pc.sync();
  EXPECT_THAT(summaries(primary), ElementsAre("Edited"));
  EXPECT_THAT(work.events(), IsEmpty());

  must(pc.db->delete_event("a"));
  primary.move(id, work);
  pc.sync();
  EXPECT_THAT(pc.titles(), IsEmpty());
  EXPECT_THAT(work.events(), IsEmpty());
}

// The phone deletes an event, or moves it into a calendar that then cannot be read for some runs in a row, and
// changes another. Each run is written as what it pulled and deleted, and the titles after it.
struct Outage {
  // True if the event goes to `work`, false if it is removed at Google. The primary calendar alone
  // does not tell the two apart.
  bool moved = false;
  // How many runs, counted from the first, fail to read `work`. It may exceed the number of runs
  // checked.
  std::size_t failing_runs = 0;
  std::vector<std::string> runs;
};

// GoogleTest finds this by the argument's type and uses it to name the case in a failure, instead
// of printing its raw bytes.
void PrintTo(const Outage& outage, std::ostream* out) {
  *out << (outage.moved ? "moved, " : "deleted, ") << outage.failing_runs << " failing runs";
}

struct CalendarOutage : CalendarSync, testing::WithParamInterface<Outage> {};

TEST_P(CalendarOutage, OnlyWhatMayHaveMovedWaitsForTheCalendarThatCannotBeRead) {
  const auto& [moved, failing_runs, expected] = GetParam();
  pc.options.selected_calendars = {"primary", work.id};
  primary.insert(google_item("phone1", "B"));
  const std::string id = synced(solar_event("a", "A"));
  // The cast gives both branches of the conditional the type void, which it needs because `move`
  // returns nothing.
  moved ? primary.move(id, work) : void(primary.remove(id));
  // A change in the calendar that can be read. It has to arrive in the first run, whatever is
  // still waiting.
  primary.patch("phone1", {{"summary", "B2"}});

  std::vector<std::string> runs;
  for (std::size_t run = 0; run < expected.size(); ++run) {
    // Queued anew in each failing run, as a queued answer serves one request.
    if (run < failing_runs) google.on_next("GET /calendar/v3/calendars/work", Fate{403});
    const GoogleSyncResult result = pc.sync();
    runs.push_back(fmt::format("+{} -{} {}", result.pulled, result.deleted, join(pc.titles(), ",")));
  }
  EXPECT_THAT(runs, testing::ElementsAreArray(expected));
}

// In the first case run 1 pulls "B2" but keeps "A", which may have moved; run 2 reads `work`, does
// not find it and deletes it. In the second the wait ends by itself: the third failing run deletes
// "A" although `work` has still not been read. With two failures the moved event is found in run 3
// and was never gone; with three it is deleted in run 3 and pulled again in run 4.
INSTANTIATE_TEST_SUITE_P(Runs, CalendarOutage,
                         testing::Values(Outage{false, 1, {"+1 -0 A,B2", "+0 -1 B2", "+0 -0 B2"}},
                                         Outage{false, 5, {"+1 -0 A,B2", "+0 -0 A,B2", "+0 -1 B2", "+0 -0 B2"}},
                                         Outage{true, 2, {"+1 -0 A,B2", "+0 -0 A,B2", "+1 -0 A,B2", "+0 -0 A,B2"}},
                                         // Given up on: it comes back as soon as it is seen.
                                         Outage{true, 3, {"+1 -0 A,B2", "+0 -0 A,B2", "+0 -1 B2", "+1 -0 A,B2"}}));

// The owed deletion concerns an event that now lies in `work`, and its request fails twice. That
// must not stop `work` from being read, nor from being read onward.
TEST_F(CalendarSync, ADeletionThatKeepsFailingHoldsBackNoCalendar) {
  pc.options.selected_calendars = {"primary", work.id};
  work.insert(google_item("phone1", "W"));
  const std::string id = synced(solar_event("a", "A"));
  primary.move(id, work);
  must(pc.db->delete_event("a"));
  work.patch("phone1", {{"summary", "W2"}});

  std::vector<std::uint64_t> pulled;
  for (int run = 0; run < 3; ++run) {
    if (run < 2) google.on_next("DELETE", Fate{503});
    pulled.push_back(pc.sync().pulled);
  }
  // "W2" arrives in the first run despite the failing deletion. The zeros after it show that the
  // calendar's position was kept and not set back for a new attempt.
  EXPECT_THAT(pulled, ElementsAre(1, 0, 0));
  EXPECT_THAT(summaries(work), ElementsAre("W2"));
  EXPECT_THAT(pc.titles(), ElementsAre("W2"));
  EXPECT_THAT(must(pc.db->list_event_tombstones()), IsEmpty());
}

// The phone moves an event that was deleted here into another calendar before the deletion goes out. Each run is
// written as what it deleted.
TEST_F(CalendarSync, ADeletionFollowsItsEventWhereItMovedAndCountsOnce) {
  pc.options.selected_calendars = {"primary", work.id};
  // Without trouble the deletion is counted in the first run. If `work` cannot be read, the
  // event's new place is unknown, so nothing is counted until the second run. If reading the
  // primary calendar gives 401, the whole run fails and the next one does the work.
  const std::vector<std::pair<std::function<void()>, std::vector<std::string>>> cases{
      {[] {}, {"-1", "-0"}},
      {[&] { google.on_next("GET /calendar/v3/calendars/work", Fate{503}); }, {"-0", "-1", "-0"}},
      {[&] { google.on_next("GET /calendar/v3/calendars/primary", Fate{401}); }, {"401", "-1", "-0"}},
  };
  for (const auto& [trouble, expected] : cases) {
    const std::string id = synced(solar_event("a", "A"));
    must(pc.db->delete_event("a"));
    primary.move(id, work);
    trouble();
    std::vector<std::string> runs;
    for (std::size_t run = 0; run < expected.size(); ++run) {
      const auto result = pc.try_sync();
      // Every failed run is written as "401", the one failure that the cases set up.
      runs.push_back(result ? fmt::format("-{}", result->deleted) : "401");
    }
    EXPECT_THAT(runs, testing::ElementsAreArray(expected));
    EXPECT_THAT(pc.titles(), IsEmpty());
    EXPECT_THAT(primary.events(), IsEmpty());
    EXPECT_THAT(work.events(), IsEmpty());
    EXPECT_THAT(must(pc.db->list_event_tombstones()), IsEmpty());
  }
}

// The user deletes an event while a run goes on, after the phone moved it: the run meets it where it went, and the
// next one sends the deletion there.
TEST_F(CalendarSync, ADeletionMadeDuringARunFollowsItsEventWhereItMoved) {
  pc.options.selected_calendars = {"primary", work.id};
  // The two moments differ in what the run has done so far: during the PATCH it is still sending
  // the edit, during the GET it is already pulling.
  for (const char* during : {"PATCH", "GET /calendar/v3/calendars/primary"}) {
    SCOPED_TRACE(during);
    // The id "a" is used in both passes, so the checks at the end of a pass are also what the next
    // one starts from.
    const std::string id = synced(solar_event("a", "A"));
    pc.rename("a", "Edited");
    primary.move(id, work);
    google.on_next(during, meanwhile([&] { must(pc.db->delete_event("a")); }));
    for (int run = 0; run < 3; ++run) pc.sync();
    EXPECT_THAT(work.events(), IsEmpty());
    EXPECT_THAT(pc.titles(), IsEmpty());
    EXPECT_THAT(must(pc.db->list_event_tombstones()), IsEmpty());
  }
}

// An unsent edit outlives the move of its event into a calendar that fails three runs, or that is selected only
// later, so it goes out as a new event. The event, when it turns up again, is the one kept, with the version that
// reached Google last: ours unless the phone edited it after that.
TEST_F(CalendarSync, AnEventThatMovedDuringAnUnsentEditIsKeptOnceWhenItTurnsUp) {
  stand_in::Calendar& other = google.held()->an.add_calendar("other", "Other");
  for (const bool selected_later : {false, true}) {
    for (const bool phone_edits_first : {false, true}) {
      SCOPED_TRACE(fmt::format("selected later {}, phone edits first {}", selected_later, phone_edits_first));
      stand_in::Calendar& destination = selected_later ? other : work;
      // Set again in each pass, because the passes that select `other` later have added it to the
      // list.
      pc.options.selected_calendars = {"primary", work.id};
      const std::string id = synced(solar_event("a", "A"));
      pc.rename("a", "Ours");
      primary.move(id, destination);
      // A selected calendar that fails holds the event back for three runs. One that is not
      // selected is not waited for, so a single run is enough for the edit to go out as a new
      // event.
      for (int run = 0; run < (selected_later ? 1 : 3); ++run) {
        if (!selected_later) google.on_next("GET /calendar/v3/calendars/work", Fate{503});
        pc.sync();
      }
      EXPECT_THAT(summaries(primary), ElementsAre("Ours"));

      // Puts the phone's edit clearly after ours, as the later one decides which text is kept.
      clock.advance_seconds(1);
      if (phone_edits_first) destination.patch(id, {{"summary", "Theirs"}});
      if (selected_later) pc.options.selected_calendars.push_back(other.id);
      pc.sync();
      EXPECT_THAT(summaries(destination), ElementsAre(phone_edits_first ? "Theirs" : "Ours"));
      // The phone edits in the remaining passes too, now after the two were joined. All passes
      // thus end with "Theirs", and this shows that the link leads to the event kept.
      if (!phone_edits_first) destination.patch(id, {{"summary", "Theirs"}});
      pc.sync();
      pc.sync();
      EXPECT_THAT(summaries(destination), ElementsAre("Theirs"));
      // The event created for the unsent edit has to be withdrawn again, or the user would see
      // both.
      EXPECT_THAT(primary.events(), IsEmpty());
      EXPECT_THAT(pc.titles(), ElementsAre("Theirs"));
      EXPECT_THAT(must(pc.db->list_event_tombstones()), IsEmpty());

      // The local event has kept its id through all of this, and deleting it must reach the
      // calendar that the event moved to.
      must(pc.db->delete_event("a"));
      pc.sync();
      EXPECT_THAT(destination.events(), IsEmpty());
    }
  }
}

// A first run makes the next one incremental. If that run moved its position past the item it
// failed to store, the item would not be offered again, as nothing more changes at Google. The
// other item must still be stored, and the failure must show as a warning.
TEST_F(CalendarSync, AnItemThatCouldNotBeSavedComesAgain) {
  pc.sync();
  primary.insert(google_item("phone1", "Unlucky"));
  primary.insert(google_item("phone2", "Lucky"));
  pc.refuse_writes("events", "Unlucky");
  const GoogleSyncResult result = pc.sync();
  EXPECT_EQ(result.pulled, 1);
  EXPECT_THAT(result.warnings, ElementsAre(HasSubstr("'Unlucky'")));
  pc.refuse_writes("events", "");
  pc.sync();
  EXPECT_THAT(pc.titles(), ElementsAre("Lucky", "Unlucky"));
}

TEST_F(CalendarSync, ARunLeavesAnotherAccountsEventsAlone) {
  synced(solar_event("a", "A"));
  synced(solar_event("b", "B"));
  // Leaves an edit and a deletion owed to the first account before the second one signs in.
  pc.rename("a", "Edited");
  must(pc.db->delete_event("b"));
  const std::string first_account = pc.account_id;
  pc.connect(google.binh);
  pc.sync();
  // A single request in the whole run leaves no room for sending both owed changes under the wrong
  // account.
  EXPECT_THAT(google.take_requests(), SizeIs(1));
  pc.account_id = first_account;
  pc.sync();
  EXPECT_THAT(summaries(primary), ElementsAre("Edited"));
}

// Events that carry a Google id although no run has linked them, as after a restore. With no
// record of what was last sent, the time of the edit has to decide: the one from 2020 takes
// Google's title, the fresh one is pushed.
TEST_F(CalendarSync, ALinkWithoutARowIsJudgedByTheLastSync) {
  primary.insert(google_item("phone1", "At Google"));
  primary.insert(google_item("phone2", "At Google"));
  CalendarEvent restored = solar_event("older", "Older");
  restored.google_event_id = "phone1";
  restored.updated_at = "2020-01-01T00:00:00+07:00";
  must(pc.db->save_event(restored, true));
  restored = solar_event("newer", "Newer");
  restored.google_event_id = "phone2";
  pc.save(restored);

  pc.options.sync_calendar = false;  // moves last_sync_at past the edit
  // This run does not look at calendar events, so although it is later than the edit of "Newer",
  // it must not make that edit count as sent.
  pc.sync();
  pc.options.sync_calendar = true;
  EXPECT_EQ(pc.sync().pushed, 1);
  EXPECT_THAT(pc.titles(), ElementsAre("At Google", "Newer"));
}

TEST_F(CalendarSync, TheEchoOfAPushChangesNothing) {
  // Shapes that are easily changed on the way to Google and back: alerts switched off or due after
  // the event, two meeting links, end dates, all-day events with a time, and repetition with a
  // limit or an end.
  const std::vector<std::function<void(CalendarEvent&)>> kinds{
      [](CalendarEvent& e) { e.alert_enabled = false, e.event_time = "", e.duration_minutes = 0; },
      [](CalendarEvent& e) {
        e.alert_mode = "after", e.alert_unit = "day", e.alert_value = 40, e.repeat_notify_count = 3;
      },
      [](CalendarEvent& e) { e.meeting_url = "https://zoom.us/j/1", e.description = "https://meet.google.com/abc"; },
      [](CalendarEvent& e) { e.end_date = "2025-07-04"; },
      [](CalendarEvent& e) { e.is_all_day = true, e.event_time = "06:30", e.end_date = "2025-07-04"; },
      [](CalendarEvent& e) { e.recurrence_type = "daily", e.recurring_limit = 9, e.end_date = "2025-07-04"; },
      [](CalendarEvent& e) {
        e.recurrence_type = "weekly", e.weekdays = {2, 3, 4, 5, 6}, e.end_date = "2025-09-04";
      }};
  // Two offsets on either side of UTC, so that a conversion that shifts a date or time in one
  // direction shows up.
  for (const char* now : {"2025-06-16T09:00:00+07:00", "2025-06-17T09:00:00-08:00"}) {
    clock.set(now);
    for (const auto& shape : kinds) {
      CalendarEvent event = solar_event("", "A");
      shape(event);
      event = pc.save(event);
      pc.sync();
      // Shows that the echo was really taken in. Otherwise the comparison below would only see an
      // event that nobody had touched.
      EXPECT_EQ(pc.sync().pulled, 1);
      const CalendarEvent echoed = pc.event(event.id);
      // Copies over the four fields that a sync may set. Everything else must match in the JSON
      // text.
      std::tie(event.google_event_id, event.google_calendar_id, event.rrule, event.updated_at) =
          std::tie(echoed.google_event_id, echoed.google_calendar_id, echoed.rrule, echoed.updated_at);
      EXPECT_EQ(json::to_text(echoed), json::to_text(event));
    }
  }
}

TEST_F(CalendarSync, APatchChangesWhatTheUserChangedAndLeavesGooglesRuleOtherwise) {
  json::Value series = google_item("phone1", "Series");
  series["recurrence"] = json::Value::array({"EXDATE:20250909T030000Z", "RRULE:FREQ=MONTHLY;INTERVAL=2;BYDAY=2TU"});
  primary.insert(series);
  pc.sync();
  // Edits the one event, runs a sync and gives the item as Google then holds it. The calls build
  // on one another: each starts from what the one before left.
  const auto after = [&](const std::function<void(CalendarEvent&)>& change) {
    pc.edit(phone_event, change);
    EXPECT_THAT(pc.sync().warnings, IsEmpty());
    return primary.events().at(0);
  };
  // The rule has parts such as EXDATE, which a rule rebuilt from our fields would lose. A rename
  // must therefore leave the recurrence untouched; changing the limit then does rewrite it, with
  // COUNT=4 added and EXDATE gone.
  EXPECT_EQ(after([](auto& e) { e.title = "Renamed"; })["recurrence"], series["recurrence"]);
  EXPECT_EQ(after([](auto& e) { e.recurring_limit = 4; })["recurrence"],
            parsed(R"(["RRULE:FREQ=MONTHLY;INTERVAL=2;BYDAY=2TU;COUNT=4"])"));
  EXPECT_FALSE(after([](auto& e) { e.recurrence_type = "once"; }).contains("recurrence"));
  EXPECT_EQ(after([](auto& e) { e.alert_enabled = false; })["reminders"], parsed(R"({"useDefault":false})"));
  EXPECT_EQ(after([](auto& e) { e.is_all_day = true; })["start"]["date"], "2025-07-08");
  EXPECT_EQ(after([](auto& e) { e.is_all_day = false; })["start"]["dateTime"], "2025-07-08T03:00:00Z");
  // Checked last, after further patches and their echoes, none of which may have switched the
  // alert on again.
  EXPECT_FALSE(pc.event(phone_event).alert_enabled);

  // Changed, sent without an answer, and changed back.
  pc.edit(phone_event, [](auto& e) { e.recurrence_type = "daily"; });
  // Google took the daily rule, but this side does not know it. After the change back, the event
  // equals what was last confirmed, and a comparison with that alone would leave Google repeating
  // daily.
  google.on_next("PATCH", stand_in::reply_lost);
  pc.sync();
  EXPECT_FALSE(after([](auto& e) { e.recurrence_type = "once"; }).contains("recurrence"));
}

// The patch of an edit that left the rule alone leaves Google's rule, which the phone may have changed meanwhile.
// When the pull meets that change while the edit is still owed, the edit takes it, as it would from the echo.
TEST_F(CalendarSync, AnEditThatLeftTheRuleAloneTakesTheRuleThatChangedAtGoogleMeanwhile) {
  struct Case {
    json::Value phones_rule;
    std::function<void(CalendarEvent&)> change;
    std::string kept;
  };
  // In the first two cases the user only renames, so the phone's rule is kept, including its
  // removal. In the last two the user chose a rule, which wins over the phone's.
  const std::vector<Case> cases{
      {json::Value::array(), [](auto& e) { e.title = "Renamed"; }, "once"},
      {json::Value::array({"RRULE:FREQ=DAILY"}), [](auto& e) { e.title = "Renamed"; }, "daily"},
      {json::Value::array({"RRULE:FREQ=DAILY"}), [](auto& e) { e.recurrence_type = "yearly"; }, "yearly"},
      {json::Value::array(), [](auto& e) { e.recurrence_type = "yearly"; }, "yearly"},
  };
  int run = 0;
  // With the lost reply Google has already applied the patch, with 503 it has not. The outcome
  // must be the same.
  for (const Fate& first_patch : {stand_in::reply_lost, Fate{503}}) {
    for (const auto& [phones_rule, change, kept] : cases) {
      CalendarEvent event = solar_event(fmt::format("e{}", ++run), "Series");
      event.recurrence_type = "monthly";
      const std::string id = synced(event);
      primary.patch(id, {{"recurrence", phones_rule}});
      pc.edit(event.id, change);
      google.on_next("PATCH", first_patch);
      // The first run meets the fault, and the other two give the retry and its echo time to
      // settle.
      pc.sync();
      pc.sync();
      pc.sync();

      const auto rule = [](const json::Value& resource) {
        return resource.contains("recurrence") ? json::to_text(resource.at("recurrence")) : "";
      };
      const CalendarEvent here = pc.event(event.id);
      EXPECT_EQ(here.recurrence_type, kept) << run;
      // Events are not removed between cases, so their number equals `run` and the newest is the
      // last.
      ASSERT_THAT(primary.events(), SizeIs(run));
      // Builds the body that the local event would send now. Equal rules mean that the two sides
      // agree and that no difference is left unsent.
      EXPECT_EQ(rule(primary.events().back()), rule(google_event_body_from_event(here, clock))) << run;
    }
  }
}

}  // namespace
}  // namespace orvane
