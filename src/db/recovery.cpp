#include "db/recovery.h"

#include "base/text.h"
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

// Those the next backup would write over with an empty calendar. It goes to the folder of no setting, as the settings
// were in the lost file. Nothing when there is no trace of a backup: an empty file is also what a first start that was
// cut short leaves.
std::optional<std::string> keep_latest_copies(const Path& data_dir, const Clock& clock, bool has_snapshots) {
  const auto warn = [&](std::string_view message) { append_log_line(data_dir, "WARN", message, clock); };
  const Path folder = resolve_backup_dir(data_dir, std::nullopt);
  const std::string stamp = clock.local_now().format("%Y%m%d_%H%M%S");
  std::vector<std::string> kept;
  std::vector<std::string> not_kept;
  for (const std::string_view latest_name : {latest_document_name, latest_calendar_name}) {
    const Path latest = folder / path_from_text(latest_name);
    if (!is_file(latest)) continue;
    // Named so that neither the snapshots nor the next backup take it for theirs, and ending as it did, so that the
    // restore still offers it.
    const std::string name =
        fmt::format("{}.truoc-{}{}", path_text(latest.stem()), stamp, path_text(latest.extension()));
    if (const auto moved = move_into_place(latest, folder / path_from_text(name)); !moved) {
      warn(fmt::format("Could not keep {} before the first backup of an empty database: {}", path_text(latest),
                       moved.error()));
      not_kept.push_back(path_text(latest.filename()));
      continue;
    }
    kept.push_back(name);
  }
  if (kept.empty() && not_kept.empty() && !has_snapshots) return std::nullopt;
  warn(
      fmt::format("SQLite DB file was empty on startup and no verified auto-backup snapshot was found; started an "
                  "empty calendar. Kept in {}: {}",
                  path_text(folder), kept.empty() ? "nothing" : join(kept, ", ")));

  std::string notice = fmt::format(
      "Tệp dữ liệu {} trong thư mục {} bị trống và thư mục sao lưu mặc định không có bản sao lưu nào dùng được, nên "
      "Orvane đã bắt đầu với lịch trống.",
      database_file_name, path_text(data_dir));
  if (!kept.empty()) {
    notice += fmt::format(" Các tệp của lần sao lưu trước được giữ lại trong thư mục {}: {}.", path_text(folder),
                          join(kept, ", "));
    notice +=
        kept.front().ends_with(".json")
            ? " Để lấy lại lịch, vào Dữ liệu, mục “Tệp sao lưu đầy đủ (.json)”, bấm “Khôi phục” và chọn tệp .json "
              "này."
            : " Để lấy lại các sự kiện, vào Dữ liệu, mục “Tệp lịch (.ics)”, bấm “Nhập tệp .ics” và chọn tệp này.";
  }
  if (!not_kept.empty()) {
    notice += fmt::format(
        " Không thể giữ lại {} trong thư mục {}: hãy chép sang nơi khác ngay, vì lần sao lưu kế tiếp sẽ ghi đè lên.",
        join(not_kept, ", "), path_text(folder));
  }
  // The setting that named another folder was in the lost file.
  return notice + " Nếu bạn từng chọn một thư mục sao lưu khác, các bản sao lưu trong thư mục đó vẫn còn nguyên.";
}

}  // namespace

Result<std::optional<std::string>> recover_if_damaged(const Path& data_dir, const Clock& clock) {
  const Path file = data_dir / database_file_name;
  // What a power cut or a sync tool can leave. SQLite would take it for a new database, and the next backup would store
  // that empty calendar over the good copies.
  const bool empty = is_empty_file(file);
  if (!empty && !is_damaged(file)) return std::nullopt;

  const auto warn = [&](std::string_view message) { append_log_line(data_dir, "WARN", message, clock); };
  const auto candidates = snapshot_candidates(data_dir);
  const auto snapshot = first_healthy(candidates);
  if (!snapshot) {
    if (empty) return keep_latest_copies(data_dir, clock, !candidates.empty());
    warn("SQLite quick_check failed on startup and no verified auto-backup snapshot was found.");
    return std::nullopt;
  }
  const Path aside = data_dir / clock.local_now().format("orvane.corrupt.%Y%m%d_%H%M%S.db");
  if (const auto restored = restore_snapshot(*snapshot, file, aside); !restored) {
    return fail("Không thể khôi phục CSDL từ bản sao lưu: {}", restored.error());
  }
  warn("Auto-recovered corrupt SQLite DB from verified snapshot: " + path_text(*snapshot));
  return std::nullopt;
}

}  // namespace orvane
