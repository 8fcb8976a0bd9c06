#include "db/recovery.h"

#include "db/database.h"
#include "db/snapshots.h"
#include "db/sql.h"
#include "platform/file_system.h"
#include "platform/log.h"

namespace orvane {
namespace {

Path with_suffix(Path path, const char* suffix) {
  return path += suffix;
}

bool is_empty_file(const Path& file) {
  return is_file(file) && size_of_file(file).value_or(1) == 0;
}

bool is_damaged(const Path& file) {
  if (!is_file(file)) return false;
  auto connection = Connection::open_connection_readonly(file);
  return connection && connection->quick_check() == Connection::Health::Damaged;
}

std::optional<Path> find_first_healthy_snapshot(const Path& data_dir) {
  // The configured folder is unknown: the settings are in the damaged file.
  const Path usual = resolve_backup_dir(data_dir, std::nullopt);
  auto candidates = list_auto_backup_snapshots(usual);
  if (const Path fallback = fallback_backup_dir(data_dir); fallback != usual) {
    for (const Path& snapshot : list_auto_backup_snapshots(fallback)) candidates.push_back(snapshot);
  }
  sort_newest_first(candidates);
  for (const Path& candidate : candidates) {
    // SQLite takes an empty file for a healthy database.
    if (size_of_file(candidate).value_or(0) > 0 && sqlite_file_passes_quick_check(candidate)) return candidate;
  }
  return std::nullopt;
}

// The damaged file is copied aside, not moved, and then replaced in one step. So there is no moment without a database
// file, at which a crash would make the next start begin with an empty one.
Result<void> swap_in(const Path& replacement, const Path& file, const Path& aside) {
  const Path wal = with_suffix(file, "-wal");
  const Path wal_aside = with_suffix(aside, "-wal");
  TRY(copy_file_atomically(file, aside));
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

Result<void> recover_if_damaged(const Path& data_dir, const Clock& clock) {
  const Path file = data_dir / database_file_name;
  // What a power cut or a sync tool can leave. SQLite would take it for a new database, and the next backup would store
  // that empty calendar over the good copies.
  const bool empty = is_empty_file(file);
  if (!empty && !is_damaged(file)) return {};

  const auto warn = [&](std::string_view message) { append_log_line(data_dir, "WARN", message, clock); };
  const auto snapshot = find_first_healthy_snapshot(data_dir);
  if (!snapshot) {
    // Without any snapshot, an empty file is also what a first start that was cut short leaves.
    if (!empty) warn("SQLite quick_check failed on startup and no verified auto-backup snapshot was found.");
    return {};
  }
  const Path aside = data_dir / clock.local_now().format("orvane.corrupt.%Y%m%d_%H%M%S.db");
  if (const auto restored = restore_snapshot(*snapshot, file, aside); !restored) {
    return fail("Không thể khôi phục CSDL từ bản sao lưu: {}", restored.error());
  }
  warn("Auto-recovered corrupt SQLite DB from verified snapshot: " + path_text(*snapshot));
  return {};
}

}  // namespace orvane
