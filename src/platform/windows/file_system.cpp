#include "platform/file_system.h"

#include <io.h>

#include <algorithm>
#include <cerrno>
#include <system_error>
#include <utility>

#include "platform/system_files.h"
#include "platform/windows/win32.h"

namespace orvane {

// Works for folders too, and for files that others hold open.
static Handle open_to_ask(const Path& path, DWORD flags = 0) {
  const HANDLE file = CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | flags, nullptr);
  return Handle(file == INVALID_HANDLE_VALUE ? nullptr : file);
}

std::FILE* system_files::open(const Path& path, std::string_view mode) {
  return _wfopen(path.c_str(), (to_wide(mode) + L"bN").c_str());
}

Result<std::FILE*> system_files::open_regular(const Path& path) {
  std::FILE* file = _wfopen(path.c_str(), L"rbN");
  if (!file) {
    const std::string error = std::generic_category().message(errno);
    return is_folder(path) ? fail("not a regular file") : fail(error);
  }
  // Devices such as CON and NUL, and pipes, open as files do.
  const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file)));
  BY_HANDLE_FILE_INFORMATION info{};
  if (GetFileType(handle) != FILE_TYPE_DISK || !GetFileInformationByHandle(handle, &info) ||
      (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
    std::fclose(file);
    return fail("not a regular file");
  }
  return file;
}

bool system_files::seek(std::FILE* file, std::uint64_t offset) {
  return std::in_range<__int64>(offset) && _fseeki64(file, static_cast<__int64>(offset), SEEK_SET) == 0;
}

bool system_files::flush_to_disk(std::FILE* file) {
  return _commit(_fileno(file)) == 0;
}

Result<void> system_files::rename_durably(const Path& from, const Path& to) {
  // A virus scanner often holds a file for a moment after it was written.
  for (int attempt = 1; !MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
       ++attempt) {
    const DWORD error = GetLastError();
    if (attempt == 5 || (error != ERROR_SHARING_VIOLATION && error != ERROR_ACCESS_DENIED)) return win32_failure(error);
    Sleep(50);
  }
  return {};
}

// The C runtime shares no file for deletion, so that a program that rotates or collects a log would fail at it.
Result<void> append_to_file(const Path& path, std::string_view bytes) {
  const HANDLE opened =
      CreateFileW(path.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                  OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (opened == INVALID_HANDLE_VALUE) return win32_failure();
  const Handle file(opened);
  while (!bytes.empty()) {
    DWORD written = 0;
    const auto size = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1 << 30));
    if (!WriteFile(file.get(), bytes.data(), size, &written, nullptr)) return win32_failure();
    bytes.remove_prefix(written);
  }
  return {};
}

// The standard library's own does not resolve links here.
std::optional<Path> canonical_path(const Path& path) {
  const Handle file = open_to_ask(path);
  if (!file) return std::nullopt;
  std::wstring text(32768, L'\0');
  text.resize(GetFinalPathNameByHandleW(file.get(), text.data(), static_cast<DWORD>(text.size()), VOLUME_NAME_DOS));
  if (text.starts_with(LR"(\\?\UNC\)")) return Path(LR"(\\)" + text.substr(8));
  if (text.starts_with(LR"(\\?\)")) return Path(text.substr(4));
  return std::nullopt;
}

// Other reparse points, such as the files of a cloud drive, are ordinary files.
bool is_link(const Path& path) {
  const Handle file = open_to_ask(path, FILE_FLAG_OPEN_REPARSE_POINT);
  FILE_ATTRIBUTE_TAG_INFO info{};
  return file && GetFileInformationByHandleEx(file.get(), FileAttributeTagInfo, &info, sizeof info) &&
         (info.FileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) && IsReparseTagNameSurrogate(info.ReparseTag);
}

}  // namespace orvane
