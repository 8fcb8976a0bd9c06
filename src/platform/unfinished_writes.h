#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/files.h"
#include "platform/file_lock.h"

namespace orvane {

inline constexpr std::string_view lock_file_suffix = ".lock";

// A write whose files stay behind when its program is killed midway. They are named after its first file, and beside
// them lies a lock file, the first name and lock_file_suffix, that the writer holds meanwhile.
class UnfinishedWrite {
 public:
  // Without a lock, as where locks fail, the write is spared by its age alone.
  explicit UnfinishedWrite(const Path& first_file);
  UnfinishedWrite(const UnfinishedWrite&) = delete;
  UnfinishedWrite& operator=(const UnfinishedWrite&) = delete;
  // The lock file goes too, whether or not it could be locked.
  ~UnfinishedWrite();

 private:
  Path lock_file_;
  std::optional<FileLock> lock_;
};

Path lock_file_of(const Path& first_file);

// The name of the first file of the write that a file of the folder belongs to, its lock included; nothing for
// a name that is not of that form. Only names that begin with a dot are asked about.
using FirstFileOf = std::function<std::optional<std::string>(const std::string& name)>;

// Removes what killed writes left in the folder. A write stays while its lock is held, and while any of its files
// changed in the last ten minutes: a lock does not travel through a synced folder from the computer that writes
// there, nor exists where locks fail, and a writer keeps changing its files until it is done.
void remove_unfinished_writes(const Path& folder, const FirstFileOf& first_file_of);

}  // namespace orvane
