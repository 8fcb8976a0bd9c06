/*
 * Kills a forked program in the middle of its writing, then checks that a later run clears away
 * the temporary files it left. The child works in a loop while the parent polls the folder and
 * kills it as soon as a chosen file appears. The leftovers are then made an hour old, because
 * recent files are taken for work still going on, and a database opened in the parent does the
 * clearing.
 */
#include <gmock/gmock.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "backup/local_backup.h"
#include "db/database.h"
#include "json/value.h"
#include "platform/file_system.h"
#include "settings/settings.h"
#include "support/fake_clock.h"
#include "support/results.h"
#include "support/temp_dir.h"

namespace orvane {
namespace {

using NameTest = std::function<bool(const std::string&)>;

// Kills the program that `work` runs in once a file that `seen` picks is in the folder. Whether it was seen.
bool kill_when_seen(const Path& folder, const NameTest& seen, const std::function<void()>& work) {
  const pid_t child = fork();
  if (child == 0) {
    work();
    // Leaves without the exit handlers and destructors of the test program, which belong to the
    // parent.
    _exit(0);
  }
  bool found = false;
  int status = 0;
  // waitpid answers 0 while the child runs. If the child ends by itself, this call has already
  // collected it and the loop stops with `found` still false.
  while (!found && waitpid(child, &status, WNOHANG) == 0) {
    for (const Path& file : list_folder(folder)) found = found || seen(path_text(file.filename()));
  }
  if (found) {
    // `found` is set only after waitpid answered 0, so the child has not been collected and its
    // number cannot belong to another process yet.
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
  }
  return found;
}

void age_everything(const Path& folder) {
  for (const Path& file : list_folder(folder)) {
    std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
  }
}

std::vector<std::string> leftovers(const Path& folder) {
  std::vector<std::string> names;
  for (const Path& file : list_folder(folder)) {
    // Temporary files start with a dot, finished backups do not.
    if (const std::string name = path_text(file.filename()); name.starts_with(".")) names.push_back(name);
  }
  return names;
}

std::unique_ptr<Database> open_with_backups_in(const Path& data_dir, const Path& backups, const Clock& clock) {
  auto db = must(Database::open(data_dir, {0, 0, 1920, 1040}, clock));
  must(store_settings(*db, {{"backup_folder", path_text(backups)}}));
  return db;
}

// A backup killed at each of its files, in turn, leaves nothing that the next backup after a while does not clear away.
TEST(KilledWrites, TheNextBackupClearsAwayWhatABackupKilledAtAnyOfItsFilesLeft) {
  // Both ends are compared, so that the moments stay apart: ".orvane-x.tmp.lock" does not end with
  // ".tmp", nor ".db-journal" with ".db".
  const auto named = [](std::string_view start, std::string_view end) {
    return [=](const std::string& name) { return name.starts_with(start) && name.ends_with(end); };
  };
  const std::vector<std::pair<const char*, NameTest>> moments = {
      {"the snapshot's lock", named(".tmp_Orvane_Auto_", ".lock")},
      {"the snapshot", named(".tmp_Orvane_Auto_", ".db")},
      {"SQLite's journal of the snapshot", named(".tmp_Orvane_Auto_", ".db-journal")},
      {"a readable copy's lock", named(".orvane-", ".tmp.lock")},
      {"a readable copy", named(".orvane-", ".tmp")},
  };
  for (const auto& [moment, seen] : moments) {
    SCOPED_TRACE(moment);
    TempDir disk;
    const Path backups = disk / "Sao lưu";
    must(create_folders(backups));
    const bool killed = kill_when_seen(backups, seen, [&] {
      FakeClock clock;
      const auto db = open_with_backups_in(disk / "một", backups, clock);
      for (int event = 0; event < 300; ++event) {
        must(db->save_event({.title = "Sự kiện " + std::to_string(event), .start_date = "2025-07-01"}));
      }
      // Some of these files exist only for an instant. Many rounds, each in a new second and so
      // with a new snapshot name, give the polling many chances to see one.
      for (int count = 0; count < 500; ++count) {
        clock.advance_seconds(1);
        ignore(run_local_backup(*db, clock));
      }
    });
    ASSERT_TRUE(killed) << "never seen";
    // Without this the last check could pass on a folder where the kill had left nothing.
    EXPECT_THAT(leftovers(backups), testing::Not(testing::IsEmpty()));
    age_everything(backups);

    FakeClock clock;
    // Another data folder with the same backup folder: the clearing must not need the database of
    // the killed program.
    const auto db = open_with_backups_in(disk / "hai", backups, clock);
    must(run_local_backup(*db, clock));
    EXPECT_THAT(leftovers(backups), testing::IsEmpty());
  }
}

TEST(KilledWrites, TheDailyCheckClearsAwayWhatAKilledCopyOfAnAttachmentLeft) {
  TempDir disk;
  const Path data_dir = disk / "dữ liệu";
  const Path attachments = data_dir / "attachments";
  // 40 MiB, so that a copy lasts long enough to be caught halfway.
  const Path large = disk.write("Biên bản.pdf", std::string(40 * 1024 * 1024, '%'));
  must(create_folders(attachments));
  const bool killed = kill_when_seen(
      attachments, [](const std::string& name) { return name.starts_with(".orvane-") && name.ends_with(".tmp"); },
      [&] {
        FakeClock clock;
        const auto db = open_with_backups_in(data_dir, disk / "Sao lưu", clock);
        for (int count = 0; count < 50; ++count) ignore(db->stage_attachments({path_text(large)}, true));
      });
  ASSERT_TRUE(killed) << "never seen";
  EXPECT_THAT(leftovers(attachments), testing::Not(testing::IsEmpty()));
  age_everything(attachments);

  FakeClock clock;
  // The data folder of the killed program itself, since its attachments are what has to be
  // cleared.
  const auto db = open_with_backups_in(data_dir, disk / "Sao lưu", clock);
  auto_backup_tick(*db, clock);
  EXPECT_THAT(leftovers(attachments), testing::IsEmpty());
}

}  // namespace
}  // namespace orvane
