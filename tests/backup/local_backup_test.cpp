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
  void configure(json::Value enabled) {
    must(store_settings(db, {{"backup_folder", " " + path_text(folder) + " "}, {"auto_backup_enabled", enabled}}));
  }
  std::vector<std::string> files() {
    std::vector<std::string> names;
    for (const Path& path : list_folder(folder)) names.push_back(path_text(path.filename()));
    return names;
  }
  std::uint64_t snapshots_after_tick() {
    clock.advance_seconds(1);
    auto_backup_tick(db, clock);
    return local_backup_status(db).snapshot_count;
  }

  TempDir disk;
  Path folder = disk / "Sao lưu";
};

TEST_F(LocalBackup, LeavesASnapshotAndTwoReadableCopies) {
  clock.set("2025-06-15T09:30:05+07:00");
  must(db.save_event({.title = "Giỗ ông", .start_date = "2025-07-01"}));
  must(run_local_backup(db, clock));

  EXPECT_THAT(files(), ElementsAre("Orvane_Auto_20250615_093005.db", "Orvane_Latest.ics", "Orvane_Latest_Backup.json"));
  for (const Path& file : list_folder(folder)) EXPECT_THAT(must(read_file(file)), HasSubstr("Giỗ ông")) << file;
  const auto size = must(size_of_file(list_folder(folder).front()));
  EXPECT_THAT(local_backup_status(db), FieldsAre(path_text(folder), 1, "15/06/2025 09:30", size / 1024, true, _, ""));
}

TEST_F(LocalBackup, KeepsSevenAndAlwaysTheNewOne) {
  for (int day = 1; day <= 8; ++day) disk.write(fmt::format("Sao lưu/Orvane_Auto_2099010{}_000000.db", day), "");
  const Path other = disk.write("Sao lưu/Orvane_Auto_1.txt", "");
  const Path inner = disk.write("Sao lưu/Orvane_Auto_1.db/inner", "");
  must(run_local_backup(db, clock));

  const auto kept = list_auto_backup_snapshots(folder);
  ASSERT_EQ(kept.size(), 7u);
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
  EXPECT_THAT(files(), SizeIs(3));
}

TEST_F(LocalBackup, AFailureIsAnsweredAndLoggedAndLeavesNoTemporaryFile) {
  const std::string snapshot = auto_backup_file_name(clock.local_now());
  for (const std::string& obstacle : {snapshot, std::string("Orvane_Latest.ics")}) {
    must(create_folders(folder / obstacle));
    EXPECT_THAT(error_of(run_local_backup(db, clock)), StartsWith("Không thể hoàn tất tệp sao lưu: "));
    EXPECT_THAT(files(), Each(StartsWith("Orvane_")));
    std::filesystem::remove(folder / obstacle);
  }
  EXPECT_THAT(files(), ElementsAre(snapshot, "Orvane_Latest_Backup.json"));
  EXPECT_THAT(must(read_file(db.data_dir() / "logs" / "app.log")), HasSubstr("[WARN] Local backup failed: "));

  folder = disk.write("a file", "") / "below";
  configure(true);
  EXPECT_THAT(error_of(run_local_backup(db, clock)), StartsWith("Không thể tạo thư mục sao lưu " + path_text(folder)));
}

TEST_F(LocalBackup, ClearsAwayOnlyUnfinishedSnapshotsThatNoProgramStillWrites) {
  const std::string snapshot = auto_backup_file_name(clock.local_now());
  const auto leftover = [&](const std::string& name, bool old) {
    const Path file = disk.write("Sao lưu/" + name, "half");
    if (old)
      std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    return file;
  };
  // Left an hour ago by a backup that was killed midway, and by an older version that took no lock.
  leftover(".tmp_Orvane_Auto_20250101_000000_0a.db", true);
  leftover(".tmp_Orvane_Auto_20250101_000000_0a.db-journal", true);
  leftover(".tmp_Orvane_Auto_20250101_000000_0a.db.lock", true);
  leftover(".tmp_Orvane_Auto_20250101_000000.db", true);
  leftover(".tmp_Orvane_Auto_20250101_000000.db-journal", true);
  // Another program on this machine, still checking what it wrote long ago.
  leftover(".tmp_Orvane_Auto_20250101_000000_0b.db", true);
  const auto writing = must(FileLock::create(leftover(".tmp_Orvane_Auto_20250101_000000_0b.db.lock", true)));
  // A program on another computer, writing through a synced folder: there its lock is free.
  leftover(".tmp_Orvane_Auto_20250101_000000_0c.db", false);
  leftover(".tmp_Orvane_Auto_20250101_000000_0c.db.lock", false);
  leftover(".tmp_other.db", true);
  // What another program backing up in the same second would be writing, were the name the stamp alone.
  must(create_folders(folder / (".tmp_" + snapshot)));
  must(run_local_backup(db, clock));
  EXPECT_THAT(
      files(),
      ElementsAre(".tmp_Orvane_Auto_20250101_000000_0b.db", ".tmp_Orvane_Auto_20250101_000000_0b.db.lock",
                  ".tmp_Orvane_Auto_20250101_000000_0c.db", ".tmp_Orvane_Auto_20250101_000000_0c.db.lock",
                  ".tmp_" + snapshot, ".tmp_other.db", snapshot, "Orvane_Latest.ics", "Orvane_Latest_Backup.json"));
}

TEST_F(LocalBackup, ANewSnapshotThatFailsItsCheckSaysWhy) {
  must(create_folders(folder));
  must(db.write_snapshot(folder / "sound.db"));
  EXPECT_EQ(error_of(check_new_snapshot(folder / "sound.db")), "(no error)");
  EXPECT_EQ(error_of(check_new_snapshot(disk.write("damaged.db", std::string(8192, '#')))),
            "Bản sao lưu SQLite không đạt kiểm tra toàn vẹn (PRAGMA quick_check).");
  for (const Path& gone : {folder / "gone.db", folder}) {
    EXPECT_EQ(error_of(check_new_snapshot(gone)),
              "Tệp tạm " + path_text(gone) +
                  " của bản sao lưu đã bị xóa trong lúc sao lưu, có lẽ bởi một chương trình khác dùng chung thư mục "
                  "này.");
  }
}

// As a power cut or a sync tool can leave it.
TEST_F(LocalBackup, AnEmptyDatabaseFileIsRecoveredBeforeItCanBeBackedUp) {
  must(db.kv_delete(app_settings_key));
  must(db.save_event({.title = "Giỗ ông", .start_date = "2025-07-01"}));
  must(run_local_backup(db, clock));
  const Path file = db.data_dir() / database_file_name;
  opened.reset();
  must(write_file_atomically(file, ""));

  const auto reopened = must(Database::open(data_dir.path(), {0, 0, 1920, 1040}, clock));
  EXPECT_THAT(must(reopened->list_events()), ElementsAre(Field(&CalendarEvent::title, "Giỗ ông")));
  EXPECT_EQ(must(read_file(data_dir / "orvane.corrupt.20250615_090000.db")), "");
  clock.advance_seconds(1);
  must(run_local_backup(*reopened, clock));
  EXPECT_EQ(local_backup_status(*reopened).snapshot_count, 2u);
  EXPECT_THAT(must(read_file(data_dir / "auto_backups" / "Orvane_Latest_Backup.json")), HasSubstr("Giỗ ông"));
}

TEST_F(LocalBackup, TheAutomaticOneRunsOnceADay) {
  clock.set("2025-06-15T23:59:00+07:00");
  EXPECT_EQ(snapshots_after_tick(), 1u);
  EXPECT_EQ(snapshots_after_tick(), 1u);
  std::filesystem::remove_all(folder);
  EXPECT_EQ(snapshots_after_tick(), 1u);

  clock.advance_seconds(60);
  configure(false);
  EXPECT_EQ(snapshots_after_tick(), 1u);
  configure("false");
  EXPECT_EQ(snapshots_after_tick(), 2u);
}

TEST_F(LocalBackup, AnUnsafeFolderGivesWayToTheDefault) {
  const Path data = disk / "orv_test";
  for (const char* setting : {"", "//host/share", "a/../b"}) {
    EXPECT_EQ(resolve_backup_dir(data, setting), data / "auto_backups") << setting;
  }
}

}  // namespace
}  // namespace orvane
