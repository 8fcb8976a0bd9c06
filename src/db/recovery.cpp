#include "db/recovery.h"

#include "db/database.h"
#include "db/lost_database.h"
#include "db/snapshots.h"
#include "db/sql.h"
#include "platform/file_system.h"
#include "platform/log.h"

namespace orvane {
namespace {

Path with_suffix(Path path, const char* suffix) {
  return path += suffix;
}

bool is_damaged(const Path& file) {
  if (!is_file(file)) return false;
  auto connection = Connection::open_connection_readonly(file);
  return connection && connection->quick_check() == Connection::Health::Damaged;
}

// Only when SQLite says so: a file it cannot read now may be busy.
bool holds_no_tables(const Path& file) {
  auto connection = Connection::open_connection_readonly(file);
  if (!connection) return false;
  const auto names = connection->query_texts("SELECT name FROM sqlite_master LIMIT 1");
  return names && names->empty();
}

// SQLite takes each of these for a new database, and the next backup would store that empty calendar over the good
// copies: what a power cut or a sync tool can leave, a reinstall, or a file moved away after it would not open. An
// empty file is never taken for a damaged one, whatever its log holds.
std::optional<Loss> emptiness_of(const Path& file) {
  if (!path_exists(file)) return Loss::Missing;
  if (is_file(file) && size_of_file(file).value_or(1) == 0) return Loss::Empty;
  return std::nullopt;
}

// Newest first.
std::vector<Path> snapshot_candidates(const Path& data_dir) {
  // The configured folder is unknown: the settings are in the damaged file.
  const Path usual = resolve_backup_dir(data_dir, std::nullopt);
  auto candidates = list_auto_backup_snapshots(usual);
  if (const Path fallback = fallback_backup_dir(data_dir); fallback != usual) {
    for (const Path& snapshot : list_auto_backup_snapshots(fallback)) candidates.push_back(snapshot);
  }
  sort_newest_first(candidates);
  return candidates;
}

std::optional<Path> first_healthy(const std::vector<Path>& candidates) {
  for (const Path& candidate : candidates) {
    // SQLite takes an empty file for a healthy database.
    if (size_of_file(candidate).value_or(0) > 0 && sqlite_file_passes_quick_check(candidate)) return candidate;
  }
  return std::nullopt;
}

// The file that is there is copied aside, not moved, and then replaced in one step. So there is no moment without a
// database file, at which a crash would make the next start begin with an empty one.
Result<void> swap_in(const Path& replacement, const Path& file, const Path& aside) {
  const Path wal = with_suffix(file, "-wal");
  const Path wal_aside = with_suffix(aside, "-wal");
  if (path_exists(file)) TRY(copy_file_atomically(file, aside));
  TRY(remove_file(with_suffix(file, "-shm")));
  // Left in place, the log would be replayed into the snapshot.
  const bool has_wal = path_exists(wal);
  if (has_wal) TRY(move_into_place(wal, wal_aside));
  const auto swapped = move_into_place(replacement, file);
  if (!swapped && has_wal) ignore(move_into_place(wal_aside, wal));
  return swapped;
}

Result<void> restore_snapshot(const Path& snapshot, const Path& file, const Path& aside) {
  const Path replacement = with_suffix(file, ".recovering");
  TRY(copy_file_atomically(snapshot, replacement));
  const auto outcome = swap_in(replacement, file, aside);
  if (!outcome) ignore(remove_file(replacement));
  return outcome;
}

}  // namespace

Result<std::optional<StartNotice>> recover_if_damaged(const Path& data_dir, const Clock& clock) {
  const Path file = data_dir / database_file_name;
  auto loss = emptiness_of(file);
  const bool damaged = !loss && is_damaged(file);
  if (!loss && !damaged && is_file(file) && holds_no_tables(file)) loss = Loss::NoTables;
  if (!damaged && !loss) return std::nullopt;

  const auto warn = [&](std::string_view message) { append_log_line(data_dir, "WARN", message, clock); };
  const auto candidates = snapshot_candidates(data_dir);
  // A first start, even one cut short, has nothing to tell.
  if (loss && !left_traces(data_dir, !candidates.empty())) return std::nullopt;
  const auto snapshot = first_healthy(candidates);
  if (!snapshot) {
    // A start cut short after it moved the copies has told of them already, and the file is the new one it began.
    if (loss && unsaved_start_notice(data_dir) && !keeps_latest_copies(data_dir)) return std::nullopt;
    if (loss) return start_anew(data_dir, clock, *loss);
    warn("SQLite quick_check failed on startup and no verified auto-backup snapshot was found.");
    return std::nullopt;
  }
  // Nothing was damaged that the user could tell by, and the calendar becomes that of the snapshot.
  const auto notice = loss ? std::optional(recovered_from_snapshot(data_dir, *loss, *snapshot)) : std::nullopt;
  if (notice) tell_next_start(data_dir, *notice, clock);
  const Path aside = data_dir / clock.local_now().format("orvane.corrupt.%Y%m%d_%H%M%S.db");
  if (const auto restored = restore_snapshot(*snapshot, file, aside); !restored) {
    if (notice) forget_unsaved_start_notice(data_dir);
    return fail("Không thể khôi phục CSDL từ bản sao lưu: {}", restored.error());
  }
  warn("Auto-recovered corrupt SQLite DB from verified snapshot: " + path_text(*snapshot));
  return notice;
}

}  // namespace orvane
