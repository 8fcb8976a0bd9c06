#include "platform/file_lock.h"

#include <utility>

#include "platform/windows/win32.h"

namespace orvane {

Result<FileLock> FileLock::lock(const Path& path, bool create) {
  // Others may open and delete it meanwhile: only the lock says whether it is held.
  const HANDLE opened =
      CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                  nullptr, create ? OPEN_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (opened == INVALID_HANDLE_VALUE) return win32_failure();
  Handle file(opened);
  OVERLAPPED whole{};
  if (!LockFileEx(file.get(), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &whole)) {
    return win32_failure();
  }
  return FileLock(reinterpret_cast<std::intptr_t>(file.release()));
}

Result<FileLock> FileLock::create(const Path& path) {
  return lock(path, true);
}

Result<FileLock> FileLock::take_existing(const Path& path) {
  return lock(path, false);
}

FileLock::FileLock(FileLock&& other) noexcept : handle_(std::exchange(other.handle_, 0)) {}

FileLock::~FileLock() {
  if (handle_ != 0) CloseHandle(reinterpret_cast<HANDLE>(handle_));
}

}  // namespace orvane
