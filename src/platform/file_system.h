#pragma once

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/files.h"

// Nothing here throws; an error is the system's own text.
namespace orvane {

// A file that is written in pieces. It is closed, and left where it is, when the object goes.
class OutputFile {
 public:
  // Empties a file that is already there.
  static Result<OutputFile> create(const Path& path);
  Result<void> write(std::string_view bytes);
  // Closes the file once all of it is on the disk.
  Result<void> finish();

 private:
  explicit OutputFile(std::FILE* file) : file_(file, std::fclose) {}
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file_;
};

// A regular file that is read in pieces; a device or a pipe is refused before anything waits on it.
class InputFile {
 public:
  static Result<InputFile> open(const Path& path);
  Result<void> seek(std::uint64_t offset);
  // Fewer bytes only at the end of the file.
  Result<std::string> read(std::size_t most_bytes);

 private:
  explicit InputFile(std::FILE* file) : file_(file, std::fclose) {}
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file_;
};

// Only regular files, and the limit holds while reading: a file may report a size of 0 and never end. A file longer
// than the limit fails with larger_than(limit).
Result<std::string> read_file(const Path& path, std::uint64_t most_bytes = UINT64_MAX);
std::string larger_than(std::uint64_t most_bytes);

// Flushes a finished file to the disk and renames it, replacing a file of that name.
Result<void> move_into_place(const Path& finished, const Path& target);
// After a failure or a power cut the target is either whole or as it was before.
Result<void> write_file_atomically(const Path& target, std::string_view bytes);
// The same with bytes that `fill` writes in pieces, so that a long file need not be held whole.
Result<void> fill_file_atomically(const Path& target, const std::function<Result<void>(OutputFile&)>& fill);
// As read_file, and nothing is left at the target when it fails.
Result<void> copy_file_atomically(const Path& source, const Path& target, std::uint64_t most_bytes = UINT64_MAX);

// Removes the temporary files that the two above leave when their program is killed midway, and spares those that a
// program may still be writing. Each of them does it in the folder it writes to.
void remove_abandoned_temporaries(const Path& folder);

// Opens, writes without a buffer of ours, and closes. Meanwhile others may read, write, rename and delete the file.
Result<void> append_to_file(const Path& path, std::string_view bytes);

// With missing parents. A folder that exists is a success.
Result<void> create_folders(const Path& path);
// A file that is not there is a success.
Result<void> remove_file(const Path& path);
Result<std::uint64_t> size_of_file(const Path& path);
// By the system's clock; negative when the file was stamped ahead of it. Nothing when the path cannot be read.
std::optional<std::chrono::seconds> time_since_modified(const Path& path);
// Full paths, sorted; empty when the folder cannot be read.
std::vector<Path> list_folder(const Path& folder);

// Absolute, with links and junctions resolved; nothing when the path does not exist.
std::optional<Path> canonical_path(const Path& path);
// Whether both exist and the first, once resolved, lies below the second. A folder is not inside itself.
bool is_inside_folder(const Path& path, const Path& folder);
// Whether the path itself is a symbolic link or a junction.
bool is_link(const Path& path);

}  // namespace orvane
