/*
 * Opens databases in prepared data folders and checks what each start makes of them: a seeded new
 * file, a migrated older one, a recovery from a snapshot, or an empty calendar with a notice. A
 * test usually puts files in place through the temporary folder or a raw connection, calls open(),
 * and then reads the database, the log and the files beside it. The fixed clock makes the names of
 * files kept aside predictable. A database has to be closed before its files are replaced, which
 * is why many tests let the result of open() go at once.
 */
#include <gmock/gmock.h>

#include "base/text.h"
#include "db/database.h"
#include "db/recovery.h"
#include "db/seeds.h"
#include "db/snapshots.h"
#include "db/sql.h"
#include "platform/file_system.h"
#include "records/widget_config.h"
#include "support/fake_clock.h"
#include "support/results.h"
#include "support/temp_dir.h"

namespace orvane {
namespace {

using namespace testing;

struct Opening : Test {
  // Reads the members at the time of the call, so a test can change the data folder, work area or
  // clock first.
  Result<std::unique_ptr<Database>> open() { return Database::open(data, work_area, clock); }
  // Goes to the file without Database::open, so it neither seeds, migrates nor recovers anything.
  Connection connect() { return must(Connection::open_connection(file)); }
  // Gives an empty text when there is no log, which lets a test expect that nothing was logged.
  std::string log() { return read_file(data / "logs" / "app.log").value_or(""); }
  static std::vector<std::string> texts_of(Database& db) {
    std::vector<std::string> texts;
    for (const StartNotice& notice : must(db.start_notices())) texts.push_back(notice.text);
    return texts;
  }

  // A snapshot in which the key "from" holds its own stamp.
  Path snapshot(const std::string& stamp) {
    const auto db = must(open());
    const Path path = data / "auto_backups" / ("Orvane_Auto_" + stamp + ".db");
    must(create_folders(path.parent_path()));
    // The stamp is stored before the snapshot is written and replaced by "live" afterwards.
    // Reading "from" later tells whether a database is the live file or which snapshot it was
    // recovered from.
    must(db->kv_set("from", stamp));
    must(db->write_snapshot(path));
    must(db->kv_set("from", "live"));
    return path;
  }

  static std::string damage(const Path& path, std::size_t offset) {
    // Overwrites 8192 bytes from the offset with '#' and gives back the damaged content, not the
    // original, so that a test can compare it with the file kept aside. The offset must lie within
    // the file, or replace() throws; the size stays the same if at least 8192 bytes follow it.
    const std::string bytes = must(read_file(path)).replace(offset, 8192, 8192, '#');
    must(write_file_atomically(path, bytes));
    return bytes;
  }

  TempDir dir;
  Path data = dir / "dữ liệu";
  Path file = data / "orvane.db";
  // The stamp is the time of the clock below, so advancing the clock before a recovery would
  // change this name.
  Path aside = data / "orvane.corrupt.20260110_090000.db";
  Rect work_area{0, 0, 1920, 1040};
  FakeClock clock{"2026-01-10T09:00:00+07:00"};
};

TEST_F(Opening, SeedsANewDatabase) {
  work_area = {100, 40, 1100, 1000};
  const auto db = must(open());
  EXPECT_THAT(must(connect().query_texts("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY rowid")),
              ElementsAre("events", "event_actions", "event_attachments", "note_attachments", "notes", "countdowns",
                          "holidays", "quotations", "contact_groups", "contacts", "sync_accounts", "google_tasks",
                          "widget_configs", "app_kv", "google_event_tombstones"));
  EXPECT_THAT(must(connect().query_texts("PRAGMA journal_mode")), ElementsAre("wal"));
  // Counts distinct contents, so a quotation seeded twice would not make up for a missing one.
  EXPECT_THAT(
      must(connect().query_texts("SELECT lang || ' ' || COUNT(DISTINCT content) FROM quotations GROUP BY lang")),
      ElementsAre("en 30", "vi 150"));
  EXPECT_THAT(must(db->list_holidays()), AllOf(SizeIs(65), Contains(Field(&HolidayItem::is_day_off, true)).Times(10)));
  // The lunar year 2025 is not over yet.
  EXPECT_THAT(must(db->list_countdowns()), ElementsAre(Field(&CountdownItem::target_date, "2026-01-01")));

  const auto widgets = must(db->list_widget_configs());
  ASSERT_EQ(widgets.size(), 15u);
  // Placed from the right edge of the work area: 100 + 1100 - 12 - 296 = 892, and 12 below its
  // top: 40 + 12 = 52.
  EXPECT_EQ(widgets[0], (WidgetConfig{"calendar-month", true, 892, 52, 296, 304}));
  // Starts at the left edge, and ends 20 above the bottom: 892 + 128 = 1020 of 40 + 1000 = 1040.
  EXPECT_EQ(widgets[13], (WidgetConfig{"quotation", false, 100, 892, 340, 128}));

  // Moving or resizing the welcome note leaves it untouched in this sense; changing its content by
  // one character does not.
  must(db->set_note_geometry("welcome_note", {1, 2, 300, 400}));
  auto welcome = must(db->list_notes()).at(0);
  EXPECT_TRUE(is_untouched_welcome_note(welcome));
  welcome.content += "!";
  EXPECT_FALSE(is_untouched_welcome_note(welcome));
}

TEST_F(Opening, SeedsAgainOnlyWhatIsEmpty) {
  // The database is closed at the end of this statement, before the raw connection changes its
  // tables.
  must(open());
  must(connect().exec_batch("DELETE FROM notes; DELETE FROM quotations; DELETE FROM holidays WHERE country = 'en';"));
  const auto db = must(open());
  EXPECT_THAT(must(db->list_notes()), SizeIs(1));
  // Quotations are the exception: once emptied, they stay empty on the next start.
  EXPECT_THAT(must(db->list_quotations()), IsEmpty());
  // The five holidays of 'en' are not put back, 65 - 5 = 60, because the table still holds others.
  EXPECT_THAT(must(db->list_holidays()), SizeIs(60));
}

TEST_F(Opening, MigratesAnOlderFileWholeOrNotAtAll) {
  must(open());
  // Makes the file look like an older one, with nothing but the settings in app_kv. The trigger
  // aborts updates of widget_configs, so the migration fails at a point where other changes may
  // already have been made.
  must(connect().exec_batch(R"(
    DELETE FROM app_kv;
    INSERT INTO app_kv VALUES ('app_settings', '{"quotation_lang": "fr", "a": 1}');
    INSERT INTO quotations VALUES ('mine', 'a', '', 'zh', 1, 1), ('old seed', 'b', '', 'zh', 1, 0);
    UPDATE widget_configs SET x = 500, width = 250 WHERE widget_id = 'calendar-day';
    CREATE TRIGGER stuck BEFORE UPDATE ON widget_configs BEGIN SELECT RAISE(ABORT, 'stuck'); END;)"));
  EXPECT_EQ(error_of(open()), "SQLite execute error: stuck");
  // The failed attempt left no key of its own, so the next start migrates from the same state.
  EXPECT_THAT(must(connect().query_texts("SELECT k FROM app_kv")), ElementsAre("app_settings"));

  must(connect().exec_batch("DROP TRIGGER stuck;"));
  const auto db = must(open());
  // The unsupported language "fr" becomes "vi", while the unrelated key "a" survives the rewrite.
  EXPECT_EQ(must(db->kv_get("app_settings")), R"({"a":1,"quotation_lang":"vi"})");
  // The two rows differ in their last column: the one with 1 is kept, the one with 0 is removed.
  EXPECT_THAT(must(db->list_quotations("zh")), ElementsAre(Field(&QuotationItem::id, "mine")));
  // The stored x of 500 and width of 250 come back as 468 and 288.
  EXPECT_EQ(must(db->list_widget_configs())[1], (WidgetConfig{"calendar-day", true, 468, 12, 288, 488}));
}

TEST_F(Opening, RecoversFromTheNewestHealthySnapshotAndKeepsTheDamagedFile) {
  snapshot("20250101_235959");
  const Path healthy = snapshot("20250102_000000");
  // The damage starts past the header, so this snapshot still looks like a database from its first
  // bytes and has to be rejected by a closer check.
  damage(snapshot("20250103_000000"), 8192);
  // The two newest snapshots are now unusable, which leaves the one of 20250102 as the newest
  // healthy one, ahead of the older healthy one.
  must(write_file_atomically(snapshot("20250104_000000"), ""));

  // The header, then pages of tables.
  for (const std::size_t offset : {0, 40960}) {
    // In the second round this damages the file that the first round recovered. The clock has not
    // moved, so the second damaged file takes the same name aside and replaces the first.
    const std::string damaged = damage(file, offset);
    // The log must go aside with its file: left in place, it would lie beside a recovered database
    // it does not belong to.
    dir.write("dữ liệu/orvane.db-wal", "the last changes");

    EXPECT_EQ(must(must(open())->kv_get("from")), "20250102_000000");
    // Compared inside EXPECT_TRUE, so a failure does not print the whole binary file.
    EXPECT_TRUE(must(read_file(aside)) == damaged);
    EXPECT_EQ(must(read_file(Path(aside) += "-wal")), "the last changes");
  }
  EXPECT_THAT(log(),
              HasSubstr("[WARN] Auto-recovered corrupt SQLite DB from verified snapshot: " + path_text(healthy)));
}

TEST_F(Opening, WithoutASnapshotADamagedFileStaysAsItIs) {
  must(open());
  const std::string damaged = damage(file, 0);
  EXPECT_EQ(error_of(open()), "SQLite batch error: file is not a database");
  // Without a replacement the start fails and the file is not moved aside or seeded over.
  EXPECT_TRUE(must(read_file(file)) == damaged);
  EXPECT_THAT(log(), HasSubstr("no verified auto-backup snapshot was found."));
}

// As a power cut or a sync tool can leave it, with nothing to recover it from: the empty calendar that follows must not
// be backed up over the readable copies of the last backup.
TEST_F(Opening, AnEmptyFileWithoutAHealthySnapshotKeepsTheLastReadableCopies) {
  const Path folder = data / "auto_backups";
  const Path kept_document = folder / "Orvane_Latest_Backup.truoc-20260110_090000.json";
  const Path kept_calendar = folder / "Orvane_Latest.truoc-20260110_090000.ics";
  const struct {
    const char* beside;
    const char* snapshot;
  } cases[] = {{"nothing", nullptr}, {"a damaged snapshot", "damaged"}, {"an empty snapshot", ""}};
  for (const auto& [beside, snapshot] : cases) {
    // Each round starts from nothing; the database of the round before was closed at the end of
    // the loop body.
    std::filesystem::remove_all(data);
    dir.write("dữ liệu/orvane.db", "");
    dir.write("dữ liệu/auto_backups/Orvane_Latest_Backup.json", R"({"events":["Giỗ ông"]})");
    dir.write("dữ liệu/auto_backups/Orvane_Latest.ics", "SUMMARY:Giỗ ông");
    // A null pointer stands for no snapshot at all, unlike the case of a snapshot file that is
    // empty.
    if (snapshot) dir.write("dữ liệu/auto_backups/Orvane_Auto_20260109_090000.db", snapshot);

    const auto db = must(open());
    EXPECT_THAT(texts_of(*db), ElementsAre(AllOf(HasSubstr("orvane.db trong thư mục " + path_text(data) + " bị trống"),
                                                 HasSubstr("giữ lại trong thư mục " + path_text(folder) +
                                                           ": Orvane_Latest_Backup.truoc-20260110_090000.json, "
                                                           "Orvane_Latest.truoc-20260110_090000.ics."))))
        << beside;
    EXPECT_EQ(read_file(kept_document).value_or("lost"), R"({"events":["Giỗ ông"]})") << beside;
    EXPECT_EQ(read_file(kept_calendar).value_or("lost"), "SUMMARY:Giỗ ông") << beside;
    // The next backup writes the two copies anew, beside these.
    EXPECT_FALSE(path_exists(folder / "Orvane_Latest_Backup.json") || path_exists(folder / "Orvane_Latest.ics"));
    // A snapshot that cannot be used is left where it was and still listed, so its presence alone
    // does not count as a recovery.
    EXPECT_EQ(list_auto_backup_snapshots(folder).size(), snapshot ? 1u : 0u) << beside;
    EXPECT_THAT(log(), HasSubstr("[WARN] SQLite DB file was empty on startup")) << beside;
  }
}

TEST_F(Opening, AnEmptyFileBesideOnlyABrokenSnapshotIsToldButWithoutAnyBackupItIsAFirstStart) {
  dir.write("dữ liệu/orvane.db", "");
  dir.write("dữ liệu/auto_backups/Orvane_Auto_20260109_090000.db", "");
  // The broken snapshot is proof of earlier use, so the start is reported as a loss even though
  // there was nothing worth keeping.
  EXPECT_THAT(texts_of(*must(open())),
              ElementsAre(EndsWith(" bị trống và thư mục sao lưu mặc định không có bản sao lưu nào dùng được, nên "
                                   "Orvane đã bắt đầu với lịch trống.\nKhông giữ lại được tệp sao lưu nào có dữ liệu.\n"
                                   "Nếu bạn từng chọn một thư mục sao lưu khác, các bản sao lưu trong thư mục đó vẫn "
                                   "còn nguyên.")));
  EXPECT_THAT(log(), HasSubstr("Kept in " + path_text(data / "auto_backups") + ": nothing"));

  // What a first start that was cut short leaves, and a first start beside nothing of ours, or beside what an earlier
  // loss already kept.
  for (const bool empty_file : {true, false}) {
    // The first round leaves an empty database file and its empty index file. The second has no
    // database file, just a copy kept by an earlier loss and an unrelated file. Neither counts as
    // a loss, so there is no notice and not even a log folder.
    std::filesystem::remove_all(data);
    if (empty_file) dir.write("dữ liệu/orvane.db", "");
    if (empty_file) dir.write("dữ liệu/orvane.db-shm", "");
    if (!empty_file) dir.write("dữ liệu/auto_backups/Orvane_Latest_Backup.truoc-20250101_000000.json", "{}");
    if (!empty_file) dir.write("dữ liệu/auto_backups/ghi chú.txt", "");
    EXPECT_THAT(texts_of(*must(open())), IsEmpty());
    EXPECT_FALSE(path_exists(data / "logs"));
  }
  // Looks at the second round's folder: its two files are still there and nothing was added.
  EXPECT_EQ(list_folder(data / "auto_backups").size(), 2u);
}

// A reinstall, a new computer beside synced documents, or a file moved away after it would not open: with no file, or
// one that holds no table, the next backup would write an empty calendar over the last one just the same.
TEST_F(Opening, AMissingOrTablelessFileKeepsTheLastBackupAsAnEmptyOneDoes) {
  const Path folder = data / "auto_backups";
  const std::string kept_document = "Orvane_Latest_Backup.truoc-20260110_090000.json";
  const std::string kept_calendar = "Orvane_Latest.truoc-20260110_090000.ics";
  // Expected whenever the document was kept, also when the calendar was kept beside it. The import
  // text below is for a calendar alone.
  const std::string restore_document = "bấm “Khôi phục” và chọn tệp .json này.";
  const std::string import_calendar = "bấm “Nhập tệp .ics” và chọn tệp này.";
  const struct {
    const char* file;
    const char* document;
    const char* calendar;
    const char* opening;
    std::vector<std::string> kept;
    // Refers to one of the two strings above, which therefore have to outlive the table.
    const std::string& how;
  } cases[] = {
      {"missing",
       "{\"events\":1}",
       "BEGIN:VCALENDAR",
       "Không tìm thấy tệp dữ liệu orvane.db",
       {kept_document, kept_calendar},
       restore_document},
      {"missing", "{\"events\":1}", nullptr, "Không tìm thấy tệp dữ liệu orvane.db", {kept_document}, restore_document},
      {"missing", nullptr, "BEGIN:VCALENDAR", "Không tìm thấy tệp dữ liệu orvane.db", {kept_calendar}, import_calendar},
      {"tableless",
       "{\"events\":1}",
       "BEGIN:VCALENDAR",
       "Tệp dữ liệu orvane.db trong thư mục",
       {kept_document, kept_calendar},
       restore_document},
      {"tableless", nullptr, "BEGIN:VCALENDAR", "không chứa dữ liệu nào", {kept_calendar}, import_calendar},
  };
  for (const auto& [kind, document, calendar, opening, kept, how] : cases) {
    const std::string name = fmt::format("{} {} {}", kind, document != nullptr, calendar != nullptr);
    std::filesystem::remove_all(data);
    if (document) dir.write("dữ liệu/auto_backups/Orvane_Latest_Backup.json", document);
    if (calendar) dir.write("dữ liệu/auto_backups/Orvane_Latest.ics", calendar);
    // Made a string_view so that the characters are compared, not the two pointers.
    if (kind == std::string_view("tableless")) {
      must(create_folders(data));
      // Creating and dropping a table leaves a file with a valid header and no tables. The DELETE
      // journal mode puts the change in the file itself rather than in a separate log.
      must(connect().exec_batch("PRAGMA journal_mode = DELETE; CREATE TABLE t (x); DROP TABLE t;"));
      // Two pages of 4096 bytes: the file is not empty, so its size alone does not give the loss
      // away.
      ASSERT_EQ(file_size(file), 8192u);
    }

    const auto db = must(open());
    const auto notices = texts_of(*db);
    // Asserted, because the lines below read the first notice.
    ASSERT_THAT(notices, SizeIs(1)) << name;
    // Only the document is restored from the notice itself.
    EXPECT_EQ(must(db->start_notices())[0].kept_backup, document ? path_text(folder / kept_document) : "") << name;
    const std::string& notice = notices[0];
    EXPECT_THAT(notice, AllOf(HasSubstr(opening), HasSubstr("nên Orvane đã bắt đầu với lịch trống."),
                              HasSubstr("giữ lại trong thư mục " + path_text(folder) + ": " + join(kept, ", ") + "."),
                              HasSubstr(how)))
        << name;
    if (document) {
      EXPECT_EQ(read_file(folder / kept_document).value_or("lost"), document) << name;
    }
    if (calendar) {
      EXPECT_EQ(read_file(folder / kept_calendar).value_or("lost"), calendar) << name;
    }
    // The last backup was moved to the kept names, not copied, so the next backup finds nothing to
    // overwrite.
    EXPECT_FALSE(path_exists(folder / "Orvane_Latest_Backup.json") || path_exists(folder / "Orvane_Latest.ics"));
    EXPECT_THAT(log(), HasSubstr("[WARN] SQLite DB file was " +
                                 std::string(kind == std::string_view("missing") ? "missing" : "without tables")))
        << name;
    // After the loss the database is seeded like a new one.
    EXPECT_THAT(must(db->list_holidays()), SizeIs(65)) << name;
  }
}

// As a crash leaves a file that was never checkpointed: its tables are all in the log still.
TEST_F(Opening, AFileWhoseTablesAreStillInItsLogIsNoLostOne) {
  const Path copy = dir / "bản chép" / "orvane.db";
  must(create_folders(data));
  {
    auto writer = connect();
    // Automatic checkpoints are turned off so that the table and its row stay in the log.
    must(
        writer.exec_batch("PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0; CREATE TABLE t (x); "
                          "INSERT INTO t VALUES ('Giỗ ông');"));
    must(create_folders(copy.parent_path()));
    // Copied while the writer is still open: closing the last connection would move the log's
    // content into the database file and delete the log. The "-shm" index is left out, since
    // SQLite rebuilds it from the log.
    for (const char* suffix : {"", "-wal"}) std::filesystem::copy_file(Path(file) += suffix, Path(copy) += suffix);
  }
  std::filesystem::remove_all(data);
  must(create_folders(data));
  for (const char* suffix : {"", "-wal"}) std::filesystem::copy_file(Path(copy) += suffix, Path(file) += suffix);
  dir.write("dữ liệu/auto_backups/Orvane_Latest.ics", "BEGIN:VCALENDAR");
  // The main file is not empty but holds no table by itself. The tables are found just when the
  // log is read along with it.
  ASSERT_GT(file_size(file), 0u);
  const auto db = must(open());
  EXPECT_THAT(texts_of(*db), IsEmpty());
  EXPECT_THAT(must(connect().query_texts("SELECT x FROM t")), ElementsAre("Giỗ ông"));
  // Still under its own name: a start that sees no loss does not move the last backup.
  EXPECT_TRUE(path_exists(data / "auto_backups" / "Orvane_Latest.ics"));
}

// The log may hold the last changes, and SQLite resets it beside an empty file.
TEST_F(Opening, TheLogBesideAnEmptyFileIsKeptAsideWithIt) {
  dir.write("dữ liệu/orvane.db", "");
  dir.write("dữ liệu/orvane.db-wal", "the last changes");
  dir.write("dữ liệu/orvane.db-shm", "index");
  const auto db = must(open());
  // Both companions take the name of the file kept aside, with their suffixes unchanged, so the
  // three still belong together.
  EXPECT_EQ(read_file(Path(aside) += "-wal").value_or("lost"), "the last changes");
  EXPECT_EQ(read_file(Path(aside) += "-shm").value_or("lost"), "index");
  EXPECT_EQ(read_file(aside).value_or("lost"), "");
  EXPECT_THAT(texts_of(*db),
              ElementsAre(HasSubstr("Phần còn lại của tệp dữ liệu cũ được để riêng trong thư mục " + path_text(data) +
                                    ": orvane.corrupt.20260110_090000.db, orvane.corrupt.20260110_090000.db-wal, "
                                    "orvane.corrupt.20260110_090000.db-shm.")));
  // The new database was seeded in full, with nothing taken over from the old log.
  EXPECT_THAT(must(db->list_holidays()), SizeIs(65));
}

// The restore would only bring back an empty calendar from them.
TEST_F(Opening, EmptyCopiesOfTheLastBackupAreNeitherKeptNorNamed) {
  const Path folder = data / "auto_backups";
  for (const bool calendar_holds_events : {true, false}) {
    std::filesystem::remove_all(data);
    dir.write("dữ liệu/orvane.db", "");
    // The document is empty in both rounds; the calendar has content in the first one.
    dir.write("dữ liệu/auto_backups/Orvane_Latest_Backup.json", "");
    dir.write("dữ liệu/auto_backups/Orvane_Latest.ics", calendar_holds_events ? "BEGIN:VCALENDAR" : "");
    const auto db = must(open());
    const auto notices = texts_of(*db);
    ASSERT_THAT(notices, SizeIs(1));
    // An empty document must not be offered for a restore, so neither its type nor the word for
    // restoring may appear.
    EXPECT_THAT(notices[0], Not(AnyOf(HasSubstr(".json"), HasSubstr("Khôi phục"))));
    EXPECT_EQ(must(db->start_notices())[0].kept_backup, "");
    if (calendar_holds_events) {
      EXPECT_THAT(notices[0], HasSubstr(": Orvane_Latest.truoc-20260110_090000.ics. Để lấy lại các sự kiện"));
    } else {
      EXPECT_THAT(notices[0], HasSubstr("Không giữ lại được tệp sao lưu nào có dữ liệu."));
    }
    // With content, the calendar is renamed and the empty document stays; without, both stay.
    // Either way two files remain, so none is deleted or duplicated.
    EXPECT_THAT(list_folder(folder), SizeIs(2));
  }
}

// The notice offers to restore only a copy that is where it says.
TEST_F(Opening, ACopyThatCouldNotBeKeptIsOfferedToNoRestore) {
  dir.write("dữ liệu/orvane.db", "");
  dir.write("dữ liệu/auto_backups/Orvane_Latest_Backup.json", R"({"events":1})");
  // Writing a file below this path makes a folder of the name the document should be kept under,
  // so moving the document there fails.
  dir.write("dữ liệu/auto_backups/Orvane_Latest_Backup.truoc-20260110_090000.json/in the way", "");
  dir.write("dữ liệu/auto_backups/Orvane_Latest.ics", "BEGIN:VCALENDAR");
  const auto notices = must(must(open())->start_notices());
  ASSERT_THAT(notices, SizeIs(1));
  // One failed move does not stop the other: the calendar is kept and named, and the document is
  // reported as not kept.
  EXPECT_THAT(notices[0].text, AllOf(HasSubstr(": Orvane_Latest.truoc-20260110_090000.ics."),
                                     HasSubstr("Không thể giữ lại Orvane_Latest_Backup.json")));
  // Stays empty although the document had content, because there is no kept file to restore from.
  EXPECT_EQ(notices[0].kept_backup, "");
  EXPECT_THAT(log(), HasSubstr("[WARN] Could not keep "));
}

// Whatever the kind of loss, a snapshot holds more than the readable copies; nothing was damaged, so it is told.
TEST_F(Opening, AMissingOrEmptyFileBesideAHealthySnapshotIsRecoveredFromItAndTold) {
  const Path healthy = snapshot("20250102_000000");
  for (const bool missing : {true, false}) {
    std::filesystem::remove(file);
    // The log and index go too, so that what is left is a missing or an empty file and no remains
    // of an old one.
    std::filesystem::remove(Path(file) += "-wal");
    std::filesystem::remove(Path(file) += "-shm");
    if (!missing) must(write_file_atomically(file, ""));
    const auto db = must(open());
    // The stamp and not "live" shows that the content came from the snapshot.
    EXPECT_EQ(must(db->kv_get("from")), "20250102_000000");
    // Exactly one notice in the second round too: the one from the first round is not carried
    // over.
    EXPECT_THAT(texts_of(*db),
                ElementsAre(AllOf(StartsWith(missing ? "Không tìm thấy tệp dữ liệu" : "Tệp dữ liệu orvane.db"),
                                  HasSubstr("nên Orvane đã lấy lại lịch từ bản sao lưu tự động "
                                            "Orvane_Auto_20250102_000000.db trong thư mục " +
                                            path_text(healthy.parent_path())))));
  }
}

// A start cut short, or closed before the notice was read, tells it again.
TEST_F(Opening, TheNoticeStaysUntilItIsDismissed) {
  dir.write("dữ liệu/orvane.db", "");
  dir.write("dữ liệu/auto_backups/Orvane_Latest.ics", "BEGIN:VCALENDAR");
  const auto first = texts_of(*must(open()));
  ASSERT_THAT(first, SizeIs(1));
  // With the clock an hour on, an equal text shows that the notice was stored at the first start
  // and not composed again.
  clock.advance_seconds(3600);
  const auto db = must(open());
  EXPECT_EQ(texts_of(*db), first);
  must(db->dismiss_start_notices());
  EXPECT_THAT(texts_of(*db), IsEmpty());
  // Opened a second time while the first is still open, to see that the dismissal was stored and
  // not just remembered by that object.
  EXPECT_THAT(texts_of(*must(open())), IsEmpty());
}

// Bare texts, without a backup to restore from them.
TEST_F(Opening, NoticesKeptByAnEarlierVersionAreStillTold) {
  // One notice lies in app_kv as a JSON array of plain strings, the other in a text file beside
  // the database.
  must(must(open())->kv_set("start_notices", R"(["Đã lưu"])"));
  dir.write("dữ liệu/orvane.start-notice.txt", "Chưa lưu\nDòng hai");
  // The stored notice comes before the one from the file, whose two lines stay a single notice.
  // Their other fields keep their defaults.
  EXPECT_THAT(must(must(open())->start_notices()),
              ElementsAre(StartNotice{"Đã lưu"}, StartNotice{"Chưa lưu\nDòng hai"}));
}

TEST_F(Opening, AFailedRecoveryLeavesTheOriginalInPlace) {
  snapshot("20250101_000000");
  const std::string damaged = damage(file, 0);
  // A folder in the way of a file blocks one step of the recovery per round: first writing the
  // working copy, then moving the damaged file aside.
  for (const Path& obstacle : {data / "orvane.db.recovering", aside}) {
    must(create_folders(obstacle));
    EXPECT_THAT(error_of(open()), StartsWith("Không thể khôi phục CSDL từ bản sao lưu: "));
    // Holds for both rounds, so the original must be back in place, or not yet moved, whichever
    // step fails.
    EXPECT_TRUE(must(read_file(file)) == damaged);
    // Cleared so that the next round can fail only at its own obstacle.
    std::filesystem::remove(obstacle);
  }
}

TEST_F(Opening, AFileThatCannotBeOpenedGivesSqlitesOwnText) {
  // The parent is a regular file, so the data folder cannot be created. The member "file" still
  // points into the old folder, which is why the path is spelled out below.
  data = dir.write("tệp", "") / "dữ liệu";
  EXPECT_EQ(error_of(open()), "SQLite open error: unable to open database file");
  EXPECT_EQ(error_of(Connection::open_connection_readonly(data / "orvane.db")),
            "SQLite readonly open error: unable to open database file");
}

TEST_F(Opening, ALockedFileIsNotADamagedOne) {
  // With a healthy snapshot at hand, mistaking the lock for damage would lead to a recovery and
  // bring back the older content.
  snapshot("20250101_000000");
  {
    auto other = connect();
    // In WAL mode BEGIN EXCLUSIVE alone still lets others read; the exclusive locking mode shuts
    // out readers too.
    must(other.exec_batch("PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE;"));
    // Called directly, so that the check alone meets the lock, and it has to succeed without
    // changing anything.
    must(recover_if_damaged(data, clock));
  }
  // Opened after the block has closed the other connection and released its lock. "live" shows
  // that the file was not replaced.
  EXPECT_EQ(must(must(open())->kv_get("from")), "live");
  EXPECT_EQ(log(), "");
}

}  // namespace
}  // namespace orvane
