/*
 * Writes, reads and inspects files, and returns most failures as results. An atomic write goes to
 * a randomly named temporary beside the target, is flushed to disk and only then renamed over it,
 * so a failure before the rename leaves the old target as it was. Whole-file reads and copies
 * share one loop that holds the caller's byte limit against what actually arrives. Each atomic
 * write first has the target's folder cleared of abandoned temporaries.
 */
#include "platform/file_system.h"

#include <algorithm>
#include <cerrno>
#include <functional>

#include "base/text.h"
#include "platform/crypto.h"
#include "platform/system_files.h"
#include "platform/unfinished_writes.h"

namespace orvane {
namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// Later library calls may change errno, so this must directly follow the call that failed.
Failure last_failure() {
  return fail(std::generic_category().message(errno));
}

Result<File> open_file(const Path& path, std::string_view mode) {
  File file(system_files::open(path, mode), std::fclose);
  if (!file) return last_failure();
  return file;
}

constexpr std::string_view temporary_prefix = ".orvane-";
constexpr std::string_view temporary_suffix = ".tmp";
constexpr std::size_t temporary_random_bytes = 8;

// Only the form that replace_atomically gives, so that a user's own files of similar names stay.
std::optional<std::string> temporary_of(const std::string& name) {
  std::string_view first = name;
  if (first.ends_with(lock_file_suffix)) first.remove_suffix(lock_file_suffix.size());
  if (!first.starts_with(temporary_prefix) || !first.ends_with(temporary_suffix)) return std::nullopt;
  // The length can't go below zero: the prefix ends in a character that the suffix lacks, so the
  // two can't overlap.
  const std::string_view hex =
      first.substr(temporary_prefix.size(), first.size() - temporary_prefix.size() - temporary_suffix.size());
  if (!is_hex_of(hex, temporary_random_bytes)) return std::nullopt;
  return std::string(first);
}

template <typename Fill>
Result<void> replace_atomically(const Path& target, Fill fill) {
  remove_abandoned_temporaries(target.parent_path());
  // Two threads, or two programs that share a folder, may write one target at once.
  const Path temporary =
      target.parent_path() /
      fmt::format("{}{}{}", temporary_prefix, to_hex(random_bytes(temporary_random_bytes)), temporary_suffix);
  // Must outlive every step on the temporary, from its creation to its rename or removal.
  const UnfinishedWrite writing(temporary);
  // TRY returns from the function around it. Inside this lambda that still leaves the removal
  // below to run, with the file already closed.
  const auto outcome = [&]() -> Result<void> {
    auto file = TRY(OutputFile::create(temporary));
    TRY(fill(file));
    TRY(file.finish());
    return system_files::rename_durably(temporary, target);
  }();
  if (!outcome) ignore(remove_file(temporary));
  return outcome;
}

}  // namespace

void remove_abandoned_temporaries(const Path& folder) {
  remove_unfinished_writes(folder, temporary_of);
}

Result<OutputFile> OutputFile::create(const Path& path) {
  return OutputFile(TRY(open_file(path, "w")).release());
}

Result<void> OutputFile::write(std::string_view bytes) {
  if (!file_) return fail("the file is closed");
  if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file_.get()) != bytes.size()) return last_failure();
  return {};
}

Result<void> OutputFile::finish() {
  // Taking the handle out closes it on each return, so that a rename can follow, and makes a later
  // write or finish fail.
  const File file = std::move(file_);
  if (!file) return fail("the file is closed");
  // The C library's buffer must reach the system first, or the flush to disk would miss its bytes.
  if (std::fflush(file.get()) != 0 || !system_files::flush_to_disk(file.get())) return last_failure();
  return {};
}

Result<void> move_into_place(const Path& finished, const Path& target) {
  File file = TRY(open_file(finished, "r+"));
  if (!system_files::flush_to_disk(file.get())) return last_failure();
  // Closed before the rename, since Windows may refuse to rename an open file.
  file.reset();
  return system_files::rename_durably(finished, target);
}

Result<void> write_file_atomically(const Path& target, std::string_view bytes) {
  return replace_atomically(target, [&](OutputFile& file) { return file.write(bytes); });
}

Result<void> fill_file_atomically(const Path& target, const std::function<Result<void>(OutputFile&)>& fill) {
  return replace_atomically(target, fill);
}

Result<InputFile> InputFile::open(const Path& path) {
  return InputFile(TRY(system_files::open_regular(path)));
}

Result<void> InputFile::seek(std::uint64_t offset) {
  if (!system_files::seek(file_.get(), offset)) return last_failure();
  return {};
}

Result<std::string> InputFile::read(std::size_t most_bytes) {
  std::string bytes(most_bytes, '\0');
  // A short count can mean the end of the file or an error; ferror tells them apart.
  bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file_.get()));
  if (std::ferror(file_.get())) return last_failure();
  return bytes;
}

std::string larger_than(std::uint64_t most_bytes) {
  return fmt::format("file is larger than {} bytes", most_bytes);
}

// Hands on the file in pieces, and stops one byte past the limit.
static Result<void> read_pieces(InputFile& file, std::uint64_t most_bytes,
                                const std::function<Result<void>(std::string_view)>& take) {
  constexpr std::uint64_t piece = 256 * 1024;
  for (std::uint64_t total = 0;;) {
    // Asks for one byte more than may remain. With a limit of 10, a file of 10 bytes is followed
    // by a request for 1 that comes back empty, while an 11th byte trips the check. Adding 1 after
    // the min keeps the largest limit from overflowing, and total is at most most_bytes here, so
    // the subtraction can't wrap.
    const std::string bytes = TRY(file.read(std::min(piece - 1, most_bytes - total) + 1));
    if (bytes.empty()) return {};
    total += bytes.size();
    if (total > most_bytes) return fail(larger_than(most_bytes));
    TRY(take(bytes));
  }
}

Result<std::string> read_file(const Path& path, std::uint64_t most_bytes) {
  InputFile file = TRY(InputFile::open(path));
  std::string bytes;
  // Or a long file would pass through buffers of twice its size as the text grows.
  if (const auto size = size_of_file(path); size && *size <= most_bytes) bytes.reserve(*size);
  TRY(read_pieces(file, most_bytes, [&](std::string_view piece) -> Result<void> {
    bytes += piece;
    return {};
  }));
  return bytes;
}

Result<void> copy_file_atomically(const Path& source, const Path& target, std::uint64_t most_bytes) {
  // Opened first, so that a missing source fails before a temporary is made.
  InputFile input = TRY(InputFile::open(source));
  return replace_atomically(target, [&](OutputFile& file) {
    return read_pieces(input, most_bytes, [&](std::string_view piece) { return file.write(piece); });
  });
}

Result<void> create_folders(const Path& path) {
  std::error_code error;
  create_directories(path, error);
  if (error) return fail(error.message());
  return {};
}

Result<void> remove_file(const Path& path) {
  std::error_code error;
  // The standard remove would delete an empty folder too, so folders are refused, while a link to
  // one may go. A missing file counts as success, since remove reports no error for it.
  if (is_folder(path) && !is_link(path)) return fail(std::make_error_code(std::errc::is_a_directory).message());
  remove(path, error);
  if (error) return fail(error.message());
  return {};
}

Result<std::uint64_t> size_of_file(const Path& path) {
  std::error_code error;
  const std::uint64_t size = file_size(path, error);
  if (error) return fail(error.message());
  return size;
}

std::optional<std::chrono::seconds> time_since_modified(const Path& path) {
  std::error_code error;
  const auto modified = last_write_time(path, error);
  if (error) return std::nullopt;
  // Negative when the file's time lies ahead of the clock.
  return std::chrono::duration_cast<std::chrono::seconds>(std::filesystem::file_time_type::clock::now() - modified);
}

std::vector<Path> list_folder(const Path& folder) {
  std::vector<Path> paths;
  std::error_code error;
  // An error ends the loop without being reported: an unreadable folder gives an empty list.
  for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    paths.push_back(entry->path());
  }
  std::ranges::sort(paths);
  return paths;
}

bool is_inside_folder(const Path& path, const Path& folder) {
  const auto inner = canonical_path(path);
  const auto outer = canonical_path(folder);
  if (!inner || !outer) return false;
  // Compares whole path parts, so /a/bc isn't inside /a/b. The folder isn't inside itself, since
  // at least one part must be left over.
  const auto [in_outer, in_inner] = std::mismatch(outer->begin(), outer->end(), inner->begin(), inner->end());
  return in_outer == outer->end() && in_inner != inner->end();
}

}  // namespace orvane
