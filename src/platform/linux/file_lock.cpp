#include "platform/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>

#include <utility>

#include "platform/linux/posix.h"

namespace orvane {

// flock, not fcntl: its lock belongs to the open file, so two handles in one process exclude each other too.
Result<FileLock> FileLock::lock(const Path& path, bool create) {
  Descriptor file{create ? ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666)
                         : ::open(path.c_str(), O_RDONLY | O_CLOEXEC)};
  if (!file) return errno_failure();
  if (flock(file.get(), LOCK_EX | LOCK_NB) != 0) return errno_failure();
  return FileLock(file.release());
}

Result<FileLock> FileLock::create(const Path& path) {
  return lock(path, true);
}

Result<FileLock> FileLock::take_existing(const Path& path) {
  return lock(path, false);
}

FileLock::FileLock(FileLock&& other) noexcept : handle_(std::exchange(other.handle_, -1)) {}

FileLock::~FileLock() {
  if (handle_ >= 0) close(static_cast<int>(handle_));
}

}  // namespace orvane
