#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/files.h"
#include "base/time.h"

// Where the local backups keep their copies of the database, which recovery reads too.
namespace orvane {

// The folder of the setting when it is safe, else one in the user's documents, else one in the data directory.
Path resolve_backup_dir(const Path& data_dir, const std::optional<std::string>& backup_folder);
Path fallback_backup_dir(const Path& data_dir);

// The readable copies that every backup renews beside its snapshots.
inline constexpr std::string_view latest_calendar_name = "Orvane_Latest.ics";
inline constexpr std::string_view latest_document_name = "Orvane_Latest_Backup.json";

std::string auto_backup_file_name(const LocalTime& time);
// The length of the start of every such name, as far as the seconds of its time, that is_auto_backup_stem takes.
inline constexpr std::size_t auto_backup_stem_size = 27;
// Whether the text is such a start: Orvane_Auto_20250615_093005.
bool is_auto_backup_stem(std::string_view text);
// Newest first.
std::vector<Path> list_auto_backup_snapshots(const Path& folder);
void sort_newest_first(std::vector<Path>& snapshots);

bool sqlite_file_passes_quick_check(const Path& file);
// The same for a file just written, failing with what went wrong: it is damaged, gone or unreadable.
Result<void> check_new_snapshot(const Path& file);
std::string new_snapshot_lost(const Path& file);

}  // namespace orvane
