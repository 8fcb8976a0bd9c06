#include "platform/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>

#include <utility>

#include "platform/linux/posix.h"

namespace orvane {
namespace {

// flock, not fcntl: its lock belongs to the open file, so two handles in one process exclude each other too.
int lock_exclusively(int file, LockTrouble trouble) {
  switch (trouble) {
    case LockTrouble::none: break;
    case LockTrouble::unsupported: errno = ENOSYS; return -1;
    case LockTrouble::refused: errno = ENOLCK; return -1;
    case LockTrouble::needs_write_access:
      if ((fcntl(file, F_GETFL) & O_ACCMODE) == O_RDONLY) {
        errno = EBADF;
        return -1;
      }
      break;
  }
  return flock(file, LOCK_EX | LOCK_NB);
}

}  // namespace

// Opened for writing, as a lock emulated with byte ranges, over NFS, needs it.
Result<FileLock> FileLock::lock(const Path& path, bool create, LockRefusal& refusal) {
  refusal = LockRefusal::unavailable;
  Descriptor file{::open(path.c_str(), O_RDWR | O_CLOEXEC | (create ? O_CREAT : 0), 0666)};
  if (!file) return errno_failure();
  if (lock_exclusively(file.get(), simulated_trouble()) != 0) {
    if (errno == EWOULDBLOCK) refusal = LockRefusal::held_elsewhere;
    return errno_failure();
  }
  return FileLock(file.release());
}

FileLock::FileLock(FileLock&& other) noexcept : handle_(std::exchange(other.handle_, -1)) {}

FileLock::~FileLock() {
  if (handle_ >= 0) close(static_cast<int>(handle_));
}

}  // namespace orvane
