#include <gmock/gmock.h>

#include "platform/file_lock.h"
#include "platform/file_system.h"
#include "support/results.h"
#include "support/temp_dir.h"

namespace orvane {
namespace {

using testing::UnorderedElementsAreArray;

constexpr std::string_view hex_a = "0123456789abcdef";
constexpr std::string_view hex_b = "fedcba9876543210";
constexpr std::string_view hex_c = "00000000000000ff";
constexpr std::string_view hex_d = "a0a0a0a0a0a0a0a0";

std::string temporary(std::string_view hex) {
  return ".orvane-" + std::string(hex) + ".tmp";
}

struct Temporaries : testing::Test {
  void TearDown() override { simulate_lock_trouble(LockTrouble::none); }

  // As a write that was killed that long ago leaves it.
  Path leftover(const std::string& name, std::chrono::minutes age) const {
    const Path file = folder.write(name, "half");
    std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now() - age);
    return file;
  }
  std::vector<std::string> names() const {
    std::vector<std::string> found;
    for (const Path& file : list_folder(folder.path())) found.push_back(path_text(file.filename()));
    return found;
  }

  TempDir folder;
  const std::chrono::minutes long_ago{60};
  const std::chrono::minutes just_now{0};
};

TEST_F(Temporaries, ALaterWriteIntoTheFolderClearsAwayWhatKilledWritesLeft) {
  // Killed while writing, after it took its lock.
  leftover(temporary(hex_a), long_ago);
  leftover(temporary(hex_a) + ".lock", long_ago);
  // Killed between taking its lock and making its file; and one of a version that took no lock.
  leftover(temporary(hex_b) + ".lock", long_ago);
  leftover(temporary(hex_c), long_ago);
  // Another program still writing: its lock is held, or its file changed a moment ago.
  leftover(temporary(hex_d), long_ago);
  const auto writing = must(FileLock::create(leftover(temporary(hex_d) + ".lock", long_ago)));
  leftover(temporary("1111111111111111"), just_now);
  // The user's own, named alike.
  const std::vector<std::string> users = {".orvane-xyz.tmp",
                                          ".orvane-0123456789abcde.tmp",
                                          ".orvane-0123456789abcdef0.tmp",
                                          ".orvane-ABCDEF0123456789.tmp",
                                          temporary(hex_a) + ".bak",
                                          temporary(hex_a) + "-journal",
                                          "orvane-" + std::string(hex_a) + ".tmp",
                                          ".orvane-.tmp.lock",
                                          ".orvane-0123456789abcdeg.tmp"};
  for (const std::string& name : users) leftover(name, long_ago);
  must(create_folders(folder / temporary("2222222222222222")));

  must(write_file_atomically(folder / "ghi chú.txt", "new"));
  std::vector<std::string> kept = users;
  kept.insert(kept.end(), {temporary(hex_d), temporary(hex_d) + ".lock", temporary("1111111111111111"),
                           temporary("2222222222222222"), "ghi chú.txt"});
  EXPECT_THAT(names(), UnorderedElementsAreArray(kept));
}

// Some network drives and mounted file systems refuse every lock, and over NFS a lock needs a file open for writing.
// Then the age of the files alone tells whether their writer is gone, and a write leaves no lock file either way.
TEST_F(Temporaries, WhereLocksFailTheirAgeDecidesAndNoLockFileStays) {
  for (const LockTrouble trouble :
       {LockTrouble::none, LockTrouble::unsupported, LockTrouble::refused, LockTrouble::needs_write_access}) {
    SCOPED_TRACE(static_cast<int>(trouble));
    simulate_lock_trouble(trouble);
    leftover(temporary(hex_a), long_ago);
    leftover(temporary(hex_a) + ".lock", long_ago);
    leftover(temporary(hex_b), just_now);
    leftover(temporary(hex_b) + ".lock", just_now);
    const Path source = folder.write("nguồn", std::string(300'000, 'x'));

    must(copy_file_atomically(source, folder / "bản sao"));
    must(write_file_atomically(folder / "ghi chú.txt", "new"));
    EXPECT_THAT(names(),
                UnorderedElementsAreArray({temporary(hex_b), temporary(hex_b) + ".lock", std::string("bản sao"),
                                           std::string("ghi chú.txt"), std::string("nguồn")}));
    for (const Path& file : list_folder(folder.path())) must(remove_file(file));
  }
}

}  // namespace
}  // namespace orvane
