#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/files.h"
#include "base/time.h"

// Where the local backups keep their copies of the database, which recovery reads too.
namespace orvane {

// The folder of the setting when it is safe, else one in the user's documents, else one in the data directory.
Path resolve_backup_dir(const Path& data_dir, const std::optional<std::string>& backup_folder);
Path fallback_backup_dir(const Path& data_dir);

std::string auto_backup_file_name(const LocalTime& time);
// Newest first.
std::vector<Path> list_auto_backup_snapshots(const Path& folder);
void sort_newest_first(std::vector<Path>& snapshots);

bool sqlite_file_passes_quick_check(const Path& file);

}  // namespace orvane
