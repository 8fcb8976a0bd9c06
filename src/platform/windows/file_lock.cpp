#include "platform/file_lock.h"

#include <utility>

#include "platform/windows/win32.h"

namespace orvane {
namespace {

BOOL lock_exclusively(HANDLE file, DWORD access, LockTrouble trouble) {
  switch (trouble) {
    case LockTrouble::none: break;
    case LockTrouble::unsupported: SetLastError(ERROR_INVALID_FUNCTION); return FALSE;
    case LockTrouble::refused: SetLastError(ERROR_NOT_SUPPORTED); return FALSE;
    case LockTrouble::needs_write_access:
      if ((access & GENERIC_WRITE) == 0) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
      }
      break;
  }
  OVERLAPPED whole{};
  return LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &whole);
}

}  // namespace

Result<FileLock> FileLock::lock(const Path& path, bool create, LockRefusal& refusal) {
  refusal = LockRefusal::unavailable;
  // Others may open and delete it meanwhile: only the lock says whether it is held.
  constexpr DWORD access = GENERIC_READ | GENERIC_WRITE;
  const HANDLE opened = CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, create ? OPEN_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (opened == INVALID_HANDLE_VALUE) {
    const DWORD error = GetLastError();
    if (error == ERROR_SHARING_VIOLATION) refusal = LockRefusal::held_elsewhere;
    return win32_failure(error);
  }
  Handle file(opened);
  if (!lock_exclusively(file.get(), access, simulated_trouble())) {
    const DWORD error = GetLastError();
    if (error == ERROR_LOCK_VIOLATION) refusal = LockRefusal::held_elsewhere;
    return win32_failure(error);
  }
  return FileLock(reinterpret_cast<std::intptr_t>(file.release()));
}

FileLock::FileLock(FileLock&& other) noexcept : handle_(std::exchange(other.handle_, 0)) {}

FileLock::~FileLock() {
  if (handle_ != 0) CloseHandle(reinterpret_cast<HANDLE>(handle_));
}

}  // namespace orvane
