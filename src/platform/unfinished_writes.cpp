/*
 * Guards a write with a lock file while it runs, and clears up after writes that never finished.
 * The cleanup first gathers the folder's files into groups by the name of their first file, then
 * keeps or removes each group as a whole. A group has to pass two tests, the lock and the age of
 * its files.
 */
#include "platform/unfinished_writes.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <vector>

#include "platform/file_system.h"

namespace orvane {
namespace {

constexpr std::chrono::minutes lately{10};

bool changed_lately(const std::vector<Path>& files) {
  return std::ranges::any_of(files, [](const Path& file) {
    // A file whose age cannot be read counts as changed just now, which spares its whole write.
    return time_since_modified(file).value_or(std::chrono::seconds::zero()) < lately;
  });
}

}  // namespace

Path lock_file_of(const Path& first_file) {
  return Path(first_file) += path_from_text(lock_file_suffix);
}

UnfinishedWrite::UnfinishedWrite(const Path& first_file) : lock_file_(lock_file_of(first_file)) {
  if (auto created = FileLock::create(lock_file_)) lock_.emplace(std::move(*created));
}

UnfinishedWrite::~UnfinishedWrite() {
  // Released before the removal, since not every system removes a file that is still open.
  lock_.reset();
  ignore(remove_file(lock_file_));
}

void remove_unfinished_writes(const Path& folder, const FirstFileOf& first_file_of) {
  // Without list_folder's sorting, as it runs before every write into a folder that may hold thousands of files.
  std::map<std::string, std::vector<Path>> writes;
  std::error_code error;
  // An error ends the walk without an exception, and a folder that cannot be opened yields no
  // files. What was gathered before the error is still dealt with below.
  for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    const Path& file = entry->path();
    const Path name = file.filename();
    // The temporaries of this program are all hidden files: most names are passed over before they are converted.
    if (!name.native().starts_with('.')) continue;
    if (const auto first = first_file_of(path_text(name)); first && !is_folder(file)) {
      writes[*first].push_back(file);
    }
  }
  for (const auto& [first, files] : writes) {
    const Path lock_file = lock_file_of(folder / path_from_text(first));
    std::optional<FileLock> writer_gone;
    if (path_exists(lock_file)) {
      auto taken = FileLock::take_existing(lock_file);
      if (taken) {
        writer_gone.emplace(std::move(*taken));
      } else if (taken.error() == LockRefusal::held_elsewhere) {
        continue;
      }
    }
    // Leaving here also releases a lock just taken, while its file stays.
    if (changed_lately(files)) continue;
    for (const Path& file : files) {
      // The lock file is kept for last, because it may be held by this very loop until the reset
      // below.
      if (file != lock_file) ignore(remove_file(file));
    }
    writer_gone.reset();
    ignore(remove_file(lock_file));
  }
}

}  // namespace orvane
