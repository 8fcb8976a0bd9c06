/*
 * Runs local backups into a temporary folder and checks the files they make, the ones they clear
 * away and the ones they must leave alone. The fixture stores the folder in the settings, and both
 * run_local_backup and auto_backup_tick read it from there, so a test that changes `folder` has to
 * call configure again. The fake clock gives snapshots their names, while the age of leftovers is
 * measured by the real time of the file system. Two backups in the same second therefore share one
 * snapshot name.
 */
#include "backup/local_backup.h"

#include <gmock/gmock.h>

#include <thread>

#include "db/snapshots.h"
#include "json/json.h"
#include "json/value.h"
#include "platform/file_lock.h"
#include "platform/file_system.h"
#include "settings/settings.h"
#include "support/test_database.h"

namespace orvane {
namespace {

using namespace testing;

struct LocalBackup : Test, TestDatabase {
  LocalBackup() { configure(true); }
  // Takes a JSON value rather than a bool, so that a test can also store something of the wrong
  // type.
  void configure(json::Value enabled) {
    // The spaces around the path make each test here depend on their being trimmed.
    must(store_settings(db, {{"backup_folder", " " + path_text(folder) + " "}, {"auto_backup_enabled", enabled}}));
  }
  // The names come in the order of list_folder, and the tests that use ElementsAre rely on it.
  std::vector<std::string> files() {
    std::vector<std::string> names;
    for (const Path& path : list_folder(folder)) names.push_back(path_text(path.filename()));
    return names;
  }
  // As a write that was killed that long ago leaves it.
  static Path age(const Path& file, std::chrono::minutes ago) {
    must(create_folders(file.parent_path()));
    auto written = must(OutputFile::create(file));
    must(written.write("half"));
    must(written.finish());
    // Set after the file is finished, because writing to it would set the time to now again.
    std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now() - ago);
    return file;
  }
  Path leftover(const std::string& name, std::chrono::minutes ago) const {
    return age(folder / path_from_text(name), ago);
  }
  std::uint64_t snapshots_after_tick() {
    // Gives a further backup a name of its own. In the same second it would replace the last
    // snapshot and the count would not show it.
    clock.advance_seconds(1);
    auto_backup_tick(db, clock);
    return local_backup_status(db).snapshot_count;
  }

  TempDir disk;
  Path folder = disk / "Sao lưu";
  const std::chrono::minutes long_ago{60};
  const std::chrono::minutes just_now{0};
};

TEST_F(LocalBackup, LeavesASnapshotAndTwoReadableCopies) {
  clock.set("2025-06-15T09:30:05+07:00");
  must(db.save_event({.title = "Giỗ ông", .start_date = "2025-07-01"}));
  must(run_local_backup(db, clock));

  EXPECT_THAT(files(), ElementsAre("Orvane_Auto_20250615_093005.db", "Orvane_Latest.ics", "Orvane_Latest_Backup.json"));
  for (const Path& file : list_folder(folder)) EXPECT_THAT(must(read_file(file)), HasSubstr("Giỗ ông")) << file;
  // The snapshot is the first file, since "Orvane_Auto_" sorts before "Orvane_Latest". The status
  // gives its size in whole units of 1024 bytes and its time only to the minute: 09:30:05 becomes
  // 09:30.
  const auto size = must(size_of_file(list_folder(folder).front()));
  EXPECT_THAT(local_backup_status(db), FieldsAre(path_text(folder), 1, "15/06/2025 09:30", size / 1024, true, _, ""));
}

TEST_F(LocalBackup, KeepsSevenAndAlwaysTheNewOne) {
  // Eight snapshots dated 2099, so by its name the new one of 2025 is the oldest and would be the
  // first to go.
  for (int day = 1; day <= 8; ++day) disk.write(fmt::format("Sao lưu/Orvane_Auto_2099010{}_000000.db", day), "");
  const Path other = disk.write("Sao lưu/Orvane_Auto_1.txt", "");
  // Makes a folder whose name looks like a snapshot; it must be neither counted nor deleted.
  const Path inner = disk.write("Sao lưu/Orvane_Auto_1.db/inner", "");
  must(run_local_backup(db, clock));

  const auto kept = list_auto_backup_snapshots(folder);
  ASSERT_EQ(kept.size(), 7u);
  // Of nine snapshots seven stay: the new one and the six latest of 2099, from the 8th down to the
  // 3rd. The list runs from newest to oldest, so the 3rd is at index 5 and the new one is last.
  EXPECT_EQ(kept[5].filename(), "Orvane_Auto_20990103_000000.db");
  EXPECT_EQ(kept[6].filename(), auto_backup_file_name(clock.local_now()));
  EXPECT_TRUE(path_exists(other) && path_exists(inner));
}

TEST_F(LocalBackup, BackupsStartedTogetherAllSucceed) {
  std::vector<std::thread> threads;
  for (int count = 0; count < 4; ++count) {
    threads.emplace_back([&] { EXPECT_EQ(error_of(run_local_backup(db, clock)), "(no error)"); });
  }
  for (std::thread& thread : threads) thread.join();
  // The clock stands still, so all four write the same snapshot name: one snapshot and two
  // readable copies.
  EXPECT_THAT(files(), SizeIs(3));
}

TEST_F(LocalBackup, AFailureIsAnsweredAndLoggedAndLeavesNoTemporaryFile) {
  const std::string snapshot = auto_backup_file_name(clock.local_now());
  for (const std::string& obstacle : {snapshot, std::string("Orvane_Latest.ics")}) {
    // A folder under the final name lets the temporary file be written but not moved into place.
    must(create_folders(folder / obstacle));
    EXPECT_THAT(error_of(run_local_backup(db, clock)), StartsWith("Không thể hoàn tất tệp sao lưu: "));
    EXPECT_THAT(files(), Each(StartsWith("Orvane_")));
    std::filesystem::remove(folder / obstacle);
  }
  // Once both obstacles are gone, only the calendar file is missing: its failure costs neither the
  // snapshot nor the JSON copy.
  EXPECT_THAT(files(), ElementsAre(snapshot, "Orvane_Latest_Backup.json"));
  EXPECT_THAT(must(read_file(db.data_dir() / "logs" / "app.log")), HasSubstr("[WARN] Local backup failed: "));

  // No folder can be made below a plain file, so this fails before anything is written.
  folder = disk.write("a file", "") / "below";
  configure(true);
  EXPECT_THAT(error_of(run_local_backup(db, clock)), StartsWith("Không thể tạo thư mục sao lưu " + path_text(folder)));
}

TEST_F(LocalBackup, ClearsAwayOnlyUnfinishedSnapshotsThatNoProgramStillWrites) {
  const std::string snapshot = auto_backup_file_name(clock.local_now());
  const std::string killed = ".tmp_Orvane_Auto_20250101_000000_0123456789abcdef.db";
  const std::string checking = ".tmp_Orvane_Auto_20250101_000000_00000000000000bb.db";
  const std::string synced = ".tmp_Orvane_Auto_20250101_000000_00000000000000cc.db";
  // Left an hour ago by a backup that was killed midway: while SQLite wrote, after, and before the snapshot was
  // begun; and by an older version that took no lock.
  leftover(killed, long_ago);
  leftover(killed + "-journal", long_ago);
  leftover(killed + ".lock", long_ago);
  leftover(".tmp_Orvane_Auto_20250101_000000_00000000000000aa.db.lock", long_ago);
  leftover(".tmp_Orvane_Auto_20250101_000000_00000000000000dd.db-journal", long_ago);
  leftover(".tmp_Orvane_Auto_20250101_000000.db", long_ago);
  leftover(".tmp_Orvane_Auto_20250101_000000.db-journal", long_ago);
  // And by one that was killed while it renewed a readable copy.
  leftover(".orvane-0123456789abcdef.tmp", long_ago);
  leftover(".orvane-0123456789abcdef.tmp.lock", long_ago);
  // Another program on this machine, still checking what it wrote long ago.
  leftover(checking, long_ago);
  // Holds the lock until the end of the test. Only this keeps the `checking` files, which are as
  // old as those that are cleared.
  const auto writing = must(FileLock::create(leftover(checking + ".lock", long_ago)));
  // A program on another computer, writing through a synced folder: there its lock is free.
  leftover(synced, just_now);
  leftover(synced + ".lock", just_now);
  // The user's own, named alike.
  const std::vector<std::string> users = {".tmp_Orvane_Auto_x",
                                          ".tmp_Orvane_Auto_mine.txt",
                                          ".tmp_Orvane_Auto_20250101_000000_0a.db",
                                          ".tmp_Orvane_Auto_20250101_000000_ABCDEF0123456789.db",
                                          ".tmp_Orvane_Auto_20250101_000000_0123456789abcdef.db.bak",
                                          ".tmp_Orvane_Auto_20250101_000000_0123456789abcdef.db.lock-journal",
                                          ".tmp_Orvane_Auto_2025010_000000_0123456789abcdef.db",
                                          ".tmp_Orvane_Auto_20250101-000000.db",
                                          ".tmp_Orvane_Auto_.db",
                                          ".tmp_other.db",
                                          ".orvane-xyz.tmp",
                                          ".orvane-0123456789abcde.tmp"};
  // As old as the real leftovers, so only their names can save them.
  for (const std::string& name : users) leftover(name, long_ago);
  // What another program backing up in the same second would be writing, were the name the stamp alone.
  must(create_folders(folder / (".tmp_" + snapshot)));

  // The folder just made occupies the name without a random part, so the backup can only succeed
  // under a temporary name that has one.
  must(run_local_backup(db, clock));
  std::vector<std::string> kept = users;
  kept.insert(kept.end(), {checking, checking + ".lock", synced, synced + ".lock", ".tmp_" + snapshot, snapshot,
                           "Orvane_Latest.ics", "Orvane_Latest_Backup.json"});
  EXPECT_THAT(files(), UnorderedElementsAreArray(kept));
}

// Some network drives and mounted file systems refuse every lock, and over NFS a lock needs a file open for writing.
TEST_F(LocalBackup, WhereLocksFailTheAgeOfTheFilesDecidesAndNoLockFileStays) {
  const std::string killed = ".tmp_Orvane_Auto_20250101_000000_0123456789abcdef.db";
  const std::string recent = ".tmp_Orvane_Auto_20250101_000000_00000000000000cc.db";
  for (const LockTrouble trouble : {LockTrouble::unsupported, LockTrouble::refused, LockTrouble::needs_write_access}) {
    SCOPED_TRACE(static_cast<int>(trouble));
    simulate_lock_trouble(trouble);
    // Each round leaves a snapshot of its own, so the list of expected files grows by one each
    // time.
    clock.advance_seconds(1);
    for (const std::string& name : {killed, killed + "-journal", killed + ".lock"}) leftover(name, long_ago);
    for (const std::string& name : {recent, recent + ".lock"}) leftover(name, just_now);

    must(run_local_backup(db, clock));
    std::vector<std::string> kept = {recent, recent + ".lock", "Orvane_Latest.ics", "Orvane_Latest_Backup.json"};
    for (const Path& made : list_auto_backup_snapshots(folder)) kept.push_back(path_text(made.filename()));
    EXPECT_THAT(files(), UnorderedElementsAreArray(kept));
    // The recent pair is never cleared by the backup, so the test removes it before the next round
    // plants it again.
    must(remove_file(folder / path_from_text(recent)));
    must(remove_file(folder / path_from_text(recent + ".lock")));
  }
  // The simulated trouble is set by a free function and outlives the fixture, so later tests would
  // meet it too.
  simulate_lock_trouble(LockTrouble::none);
}

// A killed copy of an attachment leaves a file as large as the attachment, and the user may never attach another.
TEST_F(LocalBackup, ClearsAwayWhatKilledWritesLeftInTheDataFolder) {
  const Path attachments = db.attachments_dir();
  const std::vector<Path> killed = {attachments / ".orvane-0123456789abcdef.tmp",
                                    attachments / ".orvane-0123456789abcdef.tmp.lock",
                                    data_dir / ".orvane-00000000000000aa.tmp",
                                    data_dir / "live_wallpapers" / "thumbs" / ".orvane-00000000000000bb.tmp"};
  const Path recent = attachments / ".orvane-00000000000000cc.tmp";
  // A user's attachment that merely has the pattern inside its name, behind a prefix.
  const Path users = attachments / "1a2b3c4d_.orvane-xyz.tmp";
  const auto plant = [&] {
    for (const Path& file : killed) age(file, long_ago);
    age(recent, just_now);
    age(users, long_ago);
  };
  // By a backup, and by the daily check when that backup is already done or switched off.
  plant();
  // The first clearing comes with a backup, which also makes the one snapshot that is counted
  // below.
  must(run_local_backup(db, clock));
  for (const bool enabled : {true, false}) {
    configure(enabled);
    plant();
    auto_backup_tick(db, clock);
    // Still one: the tick made no backup in either round, because today's exists or because
    // backups are off. It cleared the files all the same.
    EXPECT_EQ(local_backup_status(db).snapshot_count, 1u);
    for (const Path& file : killed) EXPECT_FALSE(path_exists(file)) << path_text(file);
    EXPECT_TRUE(is_file(recent));
    EXPECT_TRUE(is_file(users));
  }
}

TEST_F(LocalBackup, ANewSnapshotThatFailsItsCheckSaysWhy) {
  must(create_folders(folder));
  must(db.write_snapshot(folder / "sound.db"));
  // A sound snapshot passes first, which shows that the failures below come from the files and not
  // from the check.
  EXPECT_EQ(error_of(check_new_snapshot(folder / "sound.db")), "(no error)");
  EXPECT_EQ(error_of(check_new_snapshot(disk.write("damaged.db", std::string(8192, '#')))),
            "Bản sao lưu SQLite không đạt kiểm tra toàn vẹn (PRAGMA quick_check).");
  // A missing file and a folder in its place get the same answer.
  for (const Path& gone : {folder / "gone.db", folder}) {
    EXPECT_EQ(error_of(check_new_snapshot(gone)),
              "Tệp tạm " + path_text(gone) +
                  " của bản sao lưu đã bị xóa trong lúc sao lưu, có lẽ bởi một chương trình khác dùng chung thư mục "
                  "này.");
  }
}

// As a power cut or a sync tool can leave it.
TEST_F(LocalBackup, AnEmptyDatabaseFileIsRecoveredBeforeItCanBeBackedUp) {
  // Without the setting the backup goes to "auto_backups" in the data folder. An emptied database
  // could not tell of any other place.
  must(db.kv_delete(app_settings_key));
  must(db.save_event({.title = "Giỗ ông", .start_date = "2025-07-01"}));
  must(run_local_backup(db, clock));
  const Path file = db.data_dir() / database_file_name;
  // The database is closed before its file is replaced, and the path was worked out while it was
  // still open.
  opened.reset();
  must(write_file_atomically(file, ""));

  const auto reopened = must(Database::open(data_dir.path(), {0, 0, 1920, 1040}, clock));
  EXPECT_THAT(must(reopened->list_events()), ElementsAre(Field(&CalendarEvent::title, "Giỗ ông")));
  // The empty file is not thrown away but set aside under a name with the time of the start.
  EXPECT_EQ(must(read_file(data_dir / "orvane.corrupt.20250615_090000.db")), "");
  clock.advance_seconds(1);
  must(run_local_backup(*reopened, clock));
  EXPECT_EQ(local_backup_status(*reopened).snapshot_count, 2u);
  EXPECT_THAT(must(read_file(data_dir / "auto_backups" / "Orvane_Latest_Backup.json")), HasSubstr("Giỗ ông"));
}

// The ticks come at 23:59:01, :02 and :03. The second finds today's snapshot and does nothing; the
// third finds the folder gone and makes the backup again, so the count is 1 each time.
TEST_F(LocalBackup, TheAutomaticOneRunsOnceADay) {
  clock.set("2025-06-15T23:59:00+07:00");
  EXPECT_EQ(snapshots_after_tick(), 1u);
  EXPECT_EQ(snapshots_after_tick(), 1u);
  std::filesystem::remove_all(folder);
  EXPECT_EQ(snapshots_after_tick(), 1u);

  // 23:59:03 and 60 seconds make 00:00:03 of the next day, so a new backup is due and only the
  // setting holds it back.
  clock.advance_seconds(60);
  configure(false);
  EXPECT_EQ(snapshots_after_tick(), 1u);
  // Text instead of a bool does not switch the backups off, even when it reads "false".
  configure("false");
  EXPECT_EQ(snapshots_after_tick(), 2u);
}

TEST_F(LocalBackup, AnUnsafeFolderGivesWayToTheDefault) {
  const Path data = disk / "orv_test";
  // A network share and a path that climbs with ".." are both refused. The default is worked out
  // from the data folder, which need not exist for this.
  for (const char* setting : {"", "//host/share", "a/../b"}) {
    EXPECT_EQ(resolve_backup_dir(data, setting), data / "auto_backups") << setting;
  }
}

}  // namespace
}  // namespace orvane
