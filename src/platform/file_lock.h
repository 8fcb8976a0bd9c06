#pragma once

#include <cstdint>

#include "base/files.h"

namespace orvane {

// Why a lock was not had. Some network drives and mounted file systems give no locks at all, and then a lock tells
// nothing of whoever else holds the file.
enum class LockRefusal { held_elsewhere, unavailable };

// Locks that fail as they do in some folders, simulated for tests.
enum class LockTrouble {
  none,
  // The file system has no locks.
  unsupported,
  // The server that keeps them gives none.
  refused,
  // Locks are emulated with byte ranges, which need a file open for writing.
  needs_write_access,
};

// An exclusive lock on a file of its own. The system drops it when its process ends, however that ends, so a lock that
// can be taken tells that its former holder is gone. It tells nothing across computers: a lock does not travel with a
// synced copy of the file.
class FileLock {
 public:
  // Creates the file when it is missing. Both fail at once when another handle, in this process or another, holds it.
  static Result<FileLock> create(const Path& path);
  static Result<FileLock, LockRefusal> take_existing(const Path& path);

  FileLock(FileLock&& other) noexcept;
  FileLock& operator=(FileLock&&) = delete;
  ~FileLock();

 private:
  explicit FileLock(std::intptr_t handle) : handle_(handle) {}
  static Result<FileLock> lock(const Path& path, bool create, LockRefusal& refusal);
  static LockTrouble simulated_trouble();
  std::intptr_t handle_;
};

// For tests: locks fail from now on as they do in some folders, each answered as the system answers there.
void simulate_lock_trouble(LockTrouble trouble);

}  // namespace orvane
