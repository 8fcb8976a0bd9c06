#pragma once

#include <cstdint>

#include "base/files.h"

namespace orvane {

// An exclusive lock on a file of its own. The system drops it when its process ends, however that ends, so a lock that
// can be taken tells that its former holder is gone. It tells nothing across computers: a lock does not travel with a
// synced copy of the file.
class FileLock {
 public:
  // Creates the file when it is missing. Both fail at once when another handle, in this process or another, holds it.
  static Result<FileLock> create(const Path& path);
  static Result<FileLock> take_existing(const Path& path);

  FileLock(FileLock&& other) noexcept;
  FileLock& operator=(FileLock&&) = delete;
  ~FileLock();

 private:
  explicit FileLock(std::intptr_t handle) : handle_(handle) {}
  static Result<FileLock> lock(const Path& path, bool create);
  std::intptr_t handle_;
};

}  // namespace orvane
