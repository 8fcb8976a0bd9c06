/*
 * Does the file work that needs POSIX calls, turning errno into results. The system_files
 * functions work on C streams and renames; the others take paths and leave nothing open.
 */
#include "platform/file_system.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <utility>

#include "platform/linux/posix.h"
#include "platform/system_files.h"

namespace orvane {

std::FILE* system_files::open(const Path& path, std::string_view mode) {
  // The added e closes the file in programs that this process starts.
  return std::fopen(path.c_str(), (std::string(mode) + 'e').c_str());
}

Result<std::FILE*> system_files::open_regular(const Path& path) {
  // Without O_NONBLOCK, opening a pipe would wait for a writer. The type is then checked on the
  // open file, not the path, which could meanwhile name another; the flag is cleared again for
  // reading.
  Descriptor file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
  struct stat info {};
  if (!file || fstat(file.get(), &info) != 0) return errno_failure();
  if (!S_ISREG(info.st_mode)) return fail("not a regular file");
  if (fcntl(file.get(), F_SETFL, fcntl(file.get(), F_GETFL) & ~O_NONBLOCK) != 0) return errno_failure();
  std::FILE* stream = fdopen(file.get(), "r");
  if (!stream) return errno_failure();
  // Only now does the stream own the descriptor; releasing it earlier would leak it if fdopen
  // failed.
  file.release();
  return stream;
}

bool system_files::seek(std::FILE* file, std::uint64_t offset) {
  return std::in_range<off_t>(offset) && fseeko(file, static_cast<off_t>(offset), SEEK_SET) == 0;
}

bool system_files::flush_to_disk(std::FILE* file) {
  // Reaches only what the kernel already has; bytes in the stream's own buffer need fflush first.
  return fsync(fileno(file)) == 0;
}

Result<void> system_files::rename_durably(const Path& from, const Path& to) {
  if (std::rename(from.c_str(), to.c_str()) != 0) return errno_failure();
  // Some file systems cannot flush a folder; the rename stands all the same.
  if (const Descriptor folder{::open(to.parent_path().c_str(), O_RDONLY | O_CLOEXEC)}) fsync(folder.get());
  return {};
}

Result<void> append_to_file(const Path& path, std::string_view bytes) {
  const Descriptor file{::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666)};
  if (!file) return errno_failure();
  while (!bytes.empty()) {
    const ssize_t written = ::write(file.get(), bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return errno_failure();
    // A write may take only part: 4 of 10 bytes leave 6 for the next round.
    if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return {};
}

std::optional<Path> canonical_path(const Path& path) {
  std::error_code error;
  Path resolved = canonical(path, error);
  return error ? std::nullopt : std::optional(std::move(resolved));
}

bool is_link(const Path& path) {
  std::error_code ignored;
  return is_symlink(path, ignored);
}

}  // namespace orvane
