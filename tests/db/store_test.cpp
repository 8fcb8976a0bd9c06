/*
 * Saves records through db, reads them back with the list and find calls, and compares what comes
 * out. Results go through must where success is expected and through error_of where the text of a
 * failure matters. run_sql goes past the record calls, to plant odd cells or triggers that make a
 * later call fail. The clock moves only when a test advances it, so timestamps are compared
 * exactly. The later tests cover what binds several calls together: transactions, the calendar
 * that is kept between reads, and the lock.
 */
#include <gmock/gmock.h>

#include "base/text.h"
#include "records/widget_config.h"
#include "support/sample_records.h"
#include "support/test_database.h"

namespace orvane {
namespace {

using namespace testing;

// Keeps the order of the list, so one matcher can check both which records are there and how they
// are sorted.
template <typename Record>
std::vector<std::string> ids(Result<std::vector<Record>> records) {
  std::vector<std::string> found;
  for (const Record& record : must(std::move(records))) found.push_back(record.id);
  return found;
}

struct Stores : Test, TestDatabase {};

// Whole records are compared, so a column that is dropped or mixed up with another shows.
// Countdowns and widgets are looked up with back(), which allows for other rows ahead of the saved
// one.
TEST_F(Stores, EveryFieldComesBack) {
  must(db.save_event(sample_event(), true));
  EXPECT_THAT(must(db.list_events()), ElementsAre(sample_event()));
  EXPECT_EQ(must(db.find_event("e1")), sample_event());
  must(db.save_note(sample_note(), true));
  EXPECT_EQ(must(db.list_notes()).front(), sample_note());
  must(db.save_countdown(sample_countdown()));
  EXPECT_EQ(must(db.list_countdowns()).back(), sample_countdown());
  const WidgetConfig widget{"new", true, -1, 2, 3, 4, 0.5, "topmost", true, {{"city", "Huế"}}};
  must(db.save_widget_config(widget));
  EXPECT_EQ(must(db.list_widget_configs()).back(), widget);
}

// A blank event id, here two spaces, is replaced by a 36-character one. For an attachment only the
// empty id is replaced, while " " stays as it is. Both attachments take the id of the event they
// are saved with, whatever they carried before.
TEST_F(Stores, SavingFillsInIdsAndTimes) {
  const auto first =
      must(db.save_event({.id = "  ", .attachments = {{"", "other"}, {" ", ""}}, .updated_at = " "}, true));
  EXPECT_EQ(first.id.size(), 36u);
  EXPECT_EQ(first.updated_at, clock.timestamp());
  EXPECT_EQ(first.created_at, clock.timestamp());
  EXPECT_THAT(first.attachments,
              ElementsAre(FieldsAre(SizeIs(36), first.id, _, _, _), FieldsAre(" ", first.id, _, _, _)));

  // Moves the time on, so that a fresh updated_at differs from the creation time.
  clock.advance_seconds(60);
  // The returned record echoes the created_at it was given, but the stored row keeps its first
  // one. Without the second argument the given "old" gives way to the clock. The save carries no
  // attachments, and that removes the two stored before.
  EXPECT_EQ(must(db.save_event({.id = first.id, .created_at = "sent", .updated_at = "old"})).created_at, "sent");
  const auto stored = must(db.find_event(first.id)).value();
  EXPECT_EQ(stored.created_at, first.created_at);
  EXPECT_EQ(stored.updated_at, clock.timestamp());
  EXPECT_THAT(stored.attachments, IsEmpty());
}

TEST_F(Stores, LockingANoteWipesItsClearTextFromTheFiles) {
  // Joins the main file and the write-ahead log, as SQLite may hold the text in either. A log that
  // cannot be read counts as empty.
  const auto stored_bytes = [&] {
    const Path file = data_dir.path() / database_file_name;
    return must(read_file(file)) + read_file(Path(file) += "-wal").value_or("");
  };
  // Returns a Result so that the same step can run by itself or be handed to transaction.
  const auto lock = [&]() -> Result<void> {
    TRY(db.save_note({.id = "n", .content = "cipher", .is_locked = true}));
    return {};
  };
  // A sync or a restore locks it as one step of many.
  for (const bool in_transaction : {false, true}) {
    // With SQLite's default 4096-byte pages, 40000 bytes spill over many pages while 900 and 50
    // fit into one. The larger two are checkpointed into the main file before locking. The 50-byte
    // text gets no such call, which leaves it to the log.
    for (const int size : {40000, 900, 50}) {
      must(db.save_note({.id = "n", .content = std::string(size, '~')}));
      if (size > 50) db.checkpoint_wal();
    }
    const std::string clear(32, '~');
    // Proves that the clear text was there to begin with, as otherwise its absence after locking
    // would mean nothing. The 32 characters searched for fit into even the shortest text.
    ASSERT_TRUE(contains(stored_bytes(), clear));
    must(in_transaction ? db.transaction(lock) : lock());
    EXPECT_FALSE(contains(stored_bytes(), clear));
    EXPECT_EQ(must(db.find_note("n"))->content, "cipher");
  }
}

// Records are saved out of order, so that insertion order cannot pass for sorting. Events go by
// date and then by time, and an empty time comes first within its day: "d" before "e".
TEST_F(Stores, ListsAreOrdered) {
  const char* starts[][3] = {{"c", "2025-02-01", "07:00"}, {"a", "2025-01-01", "08:00"}, {"b", "2025-01-01", "10:00"},
                             {"f", "2026-01-01", "00:00"}, {"e", "2025-03-01", "09:00"}, {"d", "2025-03-01", ""}};
  for (const auto& [id, date, time] : starts) must(db.save_event({.id = id, .start_date = date, .event_time = time}));
  EXPECT_THAT(ids(db.list_events()), ElementsAre("a", "b", "c", "d", "e", "f"));

  // The equal sort_order leaves the decision to updated_at, newest first. The geometry change on
  // "old" must not move it ahead of "new".
  must(db.save_note({.id = "old", .sort_order = 5, .updated_at = "2020"}, true));
  must(db.save_note({.id = "new", .sort_order = 5, .updated_at = "2021"}, true));
  must(db.set_note_geometry("old", {1, 2, 300, 400}));
  EXPECT_THAT(ids(db.list_notes()), ElementsAre("new", "old", "welcome_note"));

  // The completed task comes last although its due date is the earliest. Among the open ones the
  // undated task follows the dated ones.
  must(db.replace_google_tasks("", {{.id = "done", .due_date = "2020-01-01", .status = "completed"},
                                    {.id = "undated"},
                                    {.id = "june", .due_date = "2024-06-01"},
                                    {.id = "may", .due_date = "2024-05-01"}}));
  EXPECT_THAT(ids(db.list_google_tasks()), ElementsAre("may", "june", "undated", "done"));

  // Within one language a custom quotation leads. Across languages the first row is a seeded one,
  // so being custom does not put "z" at the head of that list.
  must(db.save_quotation({.id = "z", .lang = "vi", .is_custom = true}));
  EXPECT_EQ(ids(db.list_quotations("vi")).front(), "z");
  EXPECT_EQ(ids(db.list_quotations()).front(), "seed_q_150");
  EXPECT_EQ(must(db.list_holidays()).front().calendar_type, "lunar");
}

// SQLite lets a cell hold a value of another type than its column declares, so reading must cope
// with that. A bad cell costs its own value, not the whole record or list.
TEST_F(Stores, OddCellsReadLeniently) {
  must(db.save_event(sample_event()));
  run_sql(db, R"(
    UPDATE events SET description = NULL, location = x'41FF42', months_json = '[1,-2]', weekdays_json = ' [3] ',
      duration_minutes = 4294967297, alert_value = 12.9, repeat_notify_count = '5 apples', is_all_day = 0.9,
      alert_enabled = 2;
    UPDATE notes SET tags_json = '[1]', opacity = 'abc', sort_order = 1e300;
    UPDATE widget_configs SET settings_json = '{';)");

  // NULL reads as empty text, and the stray byte FF becomes the replacement character. The -2
  // empties the whole month list rather than just its own place, while spaces around valid JSON do
  // no harm.
  const auto event = must(db.list_events()).front();
  EXPECT_EQ(event.description, "");
  EXPECT_EQ(event.location, "A\uFFFDB");
  EXPECT_THAT(event.months, IsEmpty());
  EXPECT_THAT(event.weekdays, ElementsAre(3));
  // 4294967297 is 2^32 + 1 and keeps its low 32 bits, giving 1. 12.9 is cut to 12, and text reads
  // as 0 even when it starts with a digit. Flags are cut to whole numbers first, so 0.9 is false
  // and 2 is true.
  EXPECT_THAT(std::tie(event.duration_minutes, event.alert_value, event.repeat_notify_count), FieldsAre(1, 12, 0));
  EXPECT_THAT(std::tie(event.is_all_day, event.alert_enabled), FieldsAre(false, true));
  const auto note = must(db.list_notes()).front();
  // A number beyond the 64-bit range stops at the largest value instead of wrapping round.
  EXPECT_THAT(std::tie(note.tags, note.opacity, note.sort_order), FieldsAre(IsEmpty(), 0.0, INT64_MAX));
  EXPECT_EQ(must(db.list_widget_configs()).front().settings, json::Value::object());
}

TEST_F(Stores, OnlyALocalDeletionLeavesTracesForTheSync) {
  // The stored value starts as a JSON array, yet the ids recorded later are read back together
  // with their times.
  must(db.kv_set("drive_deleted_ids", "[]"));
  must(db.save_event({.id = "here", .google_event_id = "g1", .google_calendar_id = "  "}));
  must(db.save_event({.id = "there", .google_event_id = "g2"}));
  must(db.save_event({.id = "unlinked"}));
  // Marking "unlinked" twice leaves one entry, as the check further down shows.
  for (const char* id : {"here", "there", "unlinked", "unlinked"}) must(db.set_occurrence_done(id, "2025-01-01", true));

  // Deleting "here" leaves a tombstone, with its blank calendar read as "primary", and a timed
  // entry for the drive. Deleting by Google id leaves neither. The empty Google id must not match
  // "unlinked", which has none. An unknown note id is still recorded, but a blank one is not.
  must(db.delete_event("here"));
  must(db.delete_events_by_google_id("g2"));
  must(db.delete_events_by_google_id(""));
  must(db.delete_note("never there"));
  must(db.delete_note(" "));

  EXPECT_THAT(ids(db.list_events()), ElementsAre("unlinked"));
  EXPECT_THAT(must(db.list_done_occurrences()), ElementsAre(Pair("unlinked", "2025-01-01")));
  EXPECT_THAT(must(db.list_event_tombstones()), ElementsAre(EventTombstone{"g1", "primary"}));
  EXPECT_THAT(must(db.load_drive_deleted_ids()), ElementsAre(Pair("here", clock.timestamp()), Key("never there")));
  // A link that arrives after the deletion finds no event and says so with false.
  EXPECT_FALSE(must(db.set_event_google_link("here", "g3", "primary")));
}

// Saving over an existing row changes some columns and leaves others. The holiday takes its new
// name and the quotation its new language, but is_custom stays as seeded, although the returned
// holiday still shows the flag it was given.
TEST_F(Stores, SomeColumnsAreSetOnlyOnce) {
  EXPECT_TRUE(must(db.save_holiday({.id = "seed_hol_0", .name = "Sửa", .is_custom = true})).is_custom);
  EXPECT_THAT(must(db.list_holidays()), Contains(HolidayItem{.id = "seed_hol_0", .name = "Sửa"}));
  must(db.save_quotation({.id = "seed_q_0", .lang = "fr", .is_custom = true}));
  EXPECT_THAT(must(db.list_quotations("fr")), ElementsAre(Field(&QuotationItem::is_custom, false)));

  // Provider and address stay as first saved, while the name "Lan" is filled in. Likewise the task
  // stays with account "a" but takes the list.
  must(db.save_sync_account({"a", "google", "first@example.vn"}));
  must(db.save_sync_account({"a", "other", "second@example.vn", "Lan"}));
  EXPECT_THAT(must(db.list_sync_accounts()), ElementsAre(SyncAccount{"a", "google", "first@example.vn", "Lan"}));
  must(db.save_google_task({"t", "a"}));
  must(db.save_google_task({"t", "b", "list"}));
  EXPECT_THAT(must(db.list_google_tasks()), ElementsAre(GoogleTaskItem{"t", "a", "list"}));
}

// "alone" has an empty group_id and "stray" names a group that is not stored. Deleting "" or
// "gone" must therefore not take them along, whereas "family" takes its member.
TEST_F(Stores, AGroupTakesOnlyItsOwnContacts) {
  must(db.save_contact_group({"family", "Gia đình"}));
  must(db.save_contact({.id = "member", .group_id = "family"}));
  must(db.save_contact({.id = "alone", .name = "An"}));
  must(db.save_contact({.id = "stray", .name = "Bình", .group_id = "gone"}));
  for (const char* id : {"", "gone", "family"}) must(db.delete_contact_group(id));
  EXPECT_THAT(ids(db.list_contacts()), ElementsAre("alone", "stray"));
  EXPECT_THAT(must(db.list_contact_groups()), IsEmpty());
}

TEST_F(Stores, TokensAreNeverInTheFileAndADisconnectedAccountStaysGone) {
  // The three tokens share the prefix "clear-", so one search of the file covers them. The
  // checkpoint comes before it because only the main file is read.
  SyncAccount account{.id = "a", .access_token = "clear-access", .refresh_token = "clear-refresh"};
  must(db.save_sync_account(account));
  must(db.save_google_task({"t", "a"}));
  account.access_token = "clear-renewed";
  must(db.update_sync_account_tokens(account));
  EXPECT_THAT(must(db.list_sync_accounts()), ElementsAre(account));
  db.checkpoint_wal();
  EXPECT_FALSE(contains(must(read_file(db.data_dir() / "orvane.db")), "clear-"));

  // The account's tasks go with it. Updates that arrive afterwards succeed without bringing the
  // row back.
  must(db.delete_sync_account("a"));
  must(db.update_sync_account_tokens(account));
  must(db.update_sync_account_progress(account));
  EXPECT_THAT(must(db.list_sync_accounts()), IsEmpty());
  EXPECT_THAT(must(db.list_google_tasks()), IsEmpty());
}

TEST_F(Stores, AFailedOperationLeavesTheOldState) {
  must(db.save_event(sample_event(), true));
  // Two attachments with one id break the unique constraint after the save has begun. The
  // comparison below shows that the old event and its attachments survive this.
  EXPECT_EQ(error_of(db.save_event({.id = "e1", .attachments = {{"twice"}, {"twice"}}})),
            "SQLite execute error: UNIQUE constraint failed: event_attachments.id");
  // Makes the deletion itself fail, so that a tombstone or drive entry written alongside it would
  // show up as a leftover.
  run_sql(db, "CREATE TRIGGER stuck BEFORE DELETE ON events BEGIN SELECT RAISE(ABORT, 'stuck'); END;");
  EXPECT_EQ(error_of(db.delete_event("e1")), "SQLite execute error: stuck");
  EXPECT_THAT(must(db.list_events()), ElementsAre(sample_event()));
  EXPECT_THAT(must(db.list_event_tombstones()), IsEmpty());
  EXPECT_THAT(must(db.load_drive_deleted_ids()), IsEmpty());

  must(db.save_google_task({"old", "a"}));
  // Clearing the old tasks and inserting the new ones stand or fall together, so "old" is still
  // there.
  EXPECT_FALSE(db.replace_google_tasks("a", {{"twice", "a"}, {"twice", "a"}}));
  EXPECT_THAT(ids(db.list_google_tasks()), ElementsAre("old"));
}

// An error that the body swallows undoes just the failed save, so "a" and "b" are kept. An error
// that the body returns undoes everything, so "a" is back after its deletion.
TEST_F(Stores, InATransactionAFailedRecordIsUndoneAloneAndAnErrorUndoesAll) {
  must(db.transaction([&]() -> Result<void> {
    TRY(db.save_event({.id = "a"}));
    EXPECT_FALSE(db.save_event({.id = "bad", .attachments = {{"twice"}, {"twice"}}}));
    TRY(db.save_event({.id = "b"}));
    return {};
  }));
  const auto abandoned = db.transaction([&]() -> Result<void> {
    TRY(db.delete_event("a"));
    return fail("no");
  });
  EXPECT_EQ(error_of(abandoned), "no");
  EXPECT_THAT(ids(db.list_events()), UnorderedElementsAre("a", "b"));
}

TEST_F(Stores, TheCalendarIsReadAgainOnlyAfterAWrite) {
  // Holds the calendar in a local for the length of the loop, as the events belong to it.
  const auto event_ids = [&] {
    std::vector<std::string> found;
    const auto calendar = must(db.calendar());
    for (const CalendarEvent& event : calendar->events) found.push_back(event.id);
    return found;
  };
  must(db.save_event({.id = "a"}));
  const auto read = must(db.calendar());
  EXPECT_EQ(must(db.calendar()), read);
  must(db.set_occurrence_done("a", "2025-01-01", true));
  EXPECT_THAT(must(db.calendar())->done, ElementsAre(Pair("a", "2025-01-01")));

  // What a transaction reads of its own writes is not kept, as they may yet be undone.
  EXPECT_FALSE(db.transaction([&]() -> Result<void> {
    TRY(db.save_event({.id = "b"}));
    EXPECT_THAT(event_ids(), UnorderedElementsAre("a", "b"));
    return fail("undone");
  }));
  // Had the read inside the transaction been kept, "b" would still appear here.
  EXPECT_THAT(event_ids(), ElementsAre("a"));
}

// As it does when the disk is full.
TEST_F(Stores, WhenSqliteEndsATransactionItselfNothingOfItIsStored) {
  // RAISE(ROLLBACK) ends the whole transaction inside SQLite, so later statements would otherwise
  // commit one by one. The body ignores the failures and reports success, yet transaction must
  // fail and "after" must not be stored.
  run_sql(db, "CREATE TRIGGER full BEFORE INSERT ON contacts BEGIN SELECT RAISE(ROLLBACK, 'full'); END;");
  EXPECT_FALSE(db.transaction([&]() -> Result<void> {
    ignore(db.save_event({.id = "before"}));
    ignore(db.save_contact({}));
    ignore(db.save_event({.id = "after"}));
    ignore(db.save_event(sample_event()));
    return {};
  }));
  // The connection is usable again, and none of the earlier saves has come through.
  must(db.save_event({.id = "later"}));
  EXPECT_THAT(ids(db.list_events()), ElementsAre("later"));
}

// Unlike a returned error, an exception leaves the database unusable: later calls fail with this
// message, and the quick check reports false.
TEST_F(Stores, AnExceptionUnderTheLockPoisonsIt) {
  EXPECT_ANY_THROW(ignore(db.transaction([&]() -> Result<void> { throw std::runtime_error("fault"); })));
  EXPECT_EQ(error_of(db.kv_get("k")), "poisoned lock: another task failed inside");
  EXPECT_FALSE(db.passes_quick_check());
}

}  // namespace
}  // namespace orvane
