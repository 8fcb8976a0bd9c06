#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gmock/gmock.h>

#include <atomic>
#include <thread>

#include "platform/file_system.h"
#include "support/results.h"
#include "support/temp_dir.h"

namespace orvane {
namespace {

using testing::ElementsAre;

// A named pipe that a thread fills for as long as the pipe has room.
class EndlessPipe {
 public:
  explicit EndlessPipe(Path path) : path_(std::move(path)) {
    EXPECT_EQ(mkfifo(path_.c_str(), 0600), 0);
    // Open for both ends, so that the pipe always has a writer and opening it for writing waits for nobody.
    pipe_ = open(path_.c_str(), O_RDWR | O_CLOEXEC);
    writer_ = std::thread([this] {
      const std::string block(4096, 'x');
      while (!stopping_ && write(pipe_, block.data(), block.size()) > 0) {
      }
      stopped_ = true;
    });
  }
  ~EndlessPipe() {
    stopping_ = true;
    // Makes room, so that a write waiting for it returns and the thread sees that it is to stop.
    const int reader = open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    char block[4096];
    while (!stopped_) {
      if (read(reader, block, sizeof block) < 0) std::this_thread::yield();
    }
    writer_.join();
    close(reader);
    close(pipe_);
  }
  const Path& path() const { return path_; }

 private:
  Path path_;
  int pipe_ = -1;
  std::atomic<bool> stopping_ = false, stopped_ = false;
  std::thread writer_;
};

TEST(EndlessFiles, AreRefusedOrStoppedAtTheLimit) {
  const TempDir folder;
  const EndlessPipe pipe(folder / "ống");
  const Path target = folder / "bản sao";
  constexpr std::uint64_t limit = 1024 * 1024;
  for (const Path& endless : {pipe.path(), Path("/dev/zero")}) {
    EXPECT_EQ(error_of(read_file(endless, limit)), "not a regular file") << endless;
    EXPECT_EQ(error_of(copy_file_atomically(endless, target, limit)), "not a regular file") << endless;
  }
  // A regular file that reports a size of 0 and goes on for far longer than any disk.
  EXPECT_EQ(error_of(read_file("/proc/self/pagemap", limit)), larger_than(limit));
  EXPECT_EQ(error_of(copy_file_atomically("/proc/self/pagemap", target, limit)), larger_than(limit));
  EXPECT_THAT(list_folder(folder.path()), ElementsAre(pipe.path()));
}

}  // namespace
}  // namespace orvane
