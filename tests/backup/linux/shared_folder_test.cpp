#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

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

constexpr int backups = 20;

// One program with a data folder of its own that backs up into the shared one, once `go` closes. Its exit status is
// the number of its backups that failed, and it writes their errors to `errors`.
[[noreturn]] void back_up_into(const Path& data_dir, const Path& folder, int ready, int go, int errors) noexcept {
  FakeClock clock;
  const auto db = must(Database::open(data_dir, {0, 0, 1920, 1040}, clock));
  must(db->save_event({.title = "Giỗ ông", .start_date = "2025-07-01"}));
  must(store_settings(*db, {{"backup_folder", path_text(folder)}}));
  char signal = 0;
  if (write(ready, "+", 1) != 1 || read(go, &signal, 1) != 0) _exit(100);
  int failed = 0;
  for (int count = 0; count < backups; ++count) {
    clock.advance_seconds(1);
    if (const auto outcome = run_local_backup(*db, clock); !outcome) {
      ++failed;
      const std::string line = outcome.error() + "\n";
      if (write(errors, line.data(), line.size()) < 0) _exit(101);
    }
  }
  _exit(failed);
}

TEST(SharedBackupFolder, TwoProgramsBackingUpAtOnceBothSucceed) {
  TempDir dir;
  const Path folder = dir / "Tài liệu chung";
  int ready[2], go[2], errors[2];
  ASSERT_EQ(pipe(ready), 0);
  ASSERT_EQ(pipe(go), 0);
  ASSERT_EQ(pipe(errors), 0);
  std::vector<pid_t> programs;
  for (const char* name : {"một", "hai"}) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(go[1]);
      back_up_into(dir / name, folder, ready[1], go[0], errors[1]);
    }
    programs.push_back(child);
  }
  close(ready[1]);
  close(go[0]);
  close(errors[1]);
  // Both have opened their data, so that their backups overlap.
  char signal = 0;
  for (std::size_t count = 0; count < programs.size(); ++count) ASSERT_EQ(read(ready[0], &signal, 1), 1);
  close(go[1]);

  std::string failures;
  for (char piece[256]; const ssize_t got = read(errors[0], piece, sizeof piece);) {
    if (got < 0) break;
    failures.append(piece, static_cast<std::size_t>(got));
  }
  for (const pid_t program : programs) {
    int status = 0;
    ASSERT_EQ(waitpid(program, &status, 0), program);
    EXPECT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 0) << "of " << backups;
  }
  EXPECT_EQ(failures, "");
  for (const Path& file : list_folder(folder)) {
    EXPECT_THAT(path_text(file.filename()), testing::StartsWith("Orvane_")) << "left behind";
  }
  close(ready[0]);
  close(errors[0]);
}

}  // namespace
}  // namespace orvane
