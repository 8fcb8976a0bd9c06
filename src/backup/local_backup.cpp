#include "backup/local_backup.h"

#include "backup/full_backup.h"
#include "base/stop_signal.h"
#include "base/text.h"
#include "db/snapshots.h"
#include "importer/ics_export.h"
#include "platform/crypto.h"
#include "platform/file_system.h"
#include "platform/log.h"
#include "settings/settings.h"

namespace orvane {
namespace {

constexpr std::size_t snapshots_kept = 7;
constexpr std::string_view last_date_key = "last_auto_backup_date";
constexpr std::string_view last_time_key = "last_auto_backup_at";
// The start of the names of snapshots still being written, which no other program uses.
constexpr std::string_view temporary_prefix = ".tmp_Orvane_Auto_";

std::string stored_text(Database& db, std::string_view key) {
  return db.kv_get(key).value_or(std::nullopt).value_or("");
}

Result<void> finishing(const Result<void>& step) {
  if (!step) return fail("Không thể hoàn tất tệp sao lưu: {}", step.error());
  return {};
}

// A backup that was killed midway leaves its temporary file, and SQLite's journal beside it, as large as the database.
void remove_unfinished_snapshots(const Path& folder) {
  for (const Path& path : list_folder(folder)) {
    if (path_text(path.filename()).starts_with(temporary_prefix)) ignore(remove_file(path));
  }
}

Result<void> write_verified_snapshot(Database& db, const Path& snapshot) {
  // Its own name, as two programs may back up into one folder in the same second.
  const Path temporary =
      snapshot.parent_path() /
      path_from_text(fmt::format(".tmp_{}_{}.db", path_text(snapshot.stem()), to_hex(random_bytes(8))));
  const auto outcome = [&]() -> Result<void> {
    TRY(db.write_snapshot(temporary));
    if (!sqlite_file_passes_quick_check(temporary)) {
      return fail("Bản sao lưu SQLite không đạt kiểm tra toàn vẹn (PRAGMA quick_check).");
    }
    return finishing(move_into_place(temporary, snapshot));
  }();
  if (!outcome) ignore(remove_file(temporary));
  return outcome;
}

Result<void> write_latest_calendar(Database& db, const Clock& clock, const Path& folder) {
  const auto events = TRY(db.list_events());
  return write_file_atomically(folder / "Orvane_Latest.ics", export_events_to_ics(events, clock));
}

Result<void> write_latest_document(Database& db, const Clock& clock, const Path& folder) {
  const auto document = TRY(build_full_backup_payload(db, clock));
  return write_file_atomically(folder / "Orvane_Latest_Backup.json", document);
}

// The new one is spared by name: after the clock was set back, it is not the newest.
void delete_old_snapshots(const Path& just_made) {
  auto others = list_auto_backup_snapshots(just_made.parent_path());
  std::erase_if(others, [&](const Path& path) { return path.filename() == just_made.filename(); });
  for (std::size_t index = snapshots_kept - 1; index < others.size(); ++index) ignore(remove_file(others[index]));
}

Result<void> back_up(Database& db, const Clock& clock) {
  const Path folder = local_backup_folder(db);
  if (const auto made = create_folders(folder); !made) {
    return fail("Không thể tạo thư mục sao lưu {}: {}", path_text(folder), made.error());
  }
  remove_unfinished_snapshots(folder);
  const LocalTime now = clock.local_now();
  const Path snapshot = folder / auto_backup_file_name(now);
  TRY(write_verified_snapshot(db, snapshot));

  const auto calendar = write_latest_calendar(db, clock, folder);
  const auto document = write_latest_document(db, clock, folder);
  delete_old_snapshots(snapshot);
  ignore(db.kv_set(last_date_key, now.date.text()));
  ignore(db.kv_set(last_time_key, now.format("%d/%m/%Y %H:%M")));
  append_log_line(db.data_dir(), "INFO", "Local auto-backup snapshot created: " + path_text(snapshot), clock);
  return finishing(calendar ? document : calendar);
}

}  // namespace

Path local_backup_folder(Database& db) {
  return resolve_backup_dir(db.data_dir(), json::text_member(load_settings(db), "backup_folder"));
}

LocalBackupStatus local_backup_status(Database& db) {
  const Path folder = local_backup_folder(db);
  const auto snapshots = list_auto_backup_snapshots(folder);
  std::uint64_t bytes = 0;
  for (const Path& snapshot : snapshots) bytes += size_of_file(snapshot).value_or(0);
  return {.backup_dir = path_text(folder),
          .snapshot_count = snapshots.size(),
          .last_backup_at = stored_text(db, last_time_key),
          .total_size_kb = bytes / 1024,
          .db_integrity_ok = db.passes_quick_check()};
}

Result<void> run_local_backup(Database& db, const Clock& clock) {
  // Two backups within one second share their file names.
  static std::mutex one_at_a_time;
  const std::lock_guard held(one_at_a_time);
  const auto outcome = back_up(db, clock);
  if (!outcome) append_log_line(db.data_dir(), "WARN", "Local backup failed: " + outcome.error(), clock);
  return outcome;
}

void auto_backup_tick(Database& db, const Clock& clock) {
  if (json::bool_member(load_settings(db), "auto_backup_enabled") == false) return;
  const bool done_today = stored_text(db, last_date_key) == clock.today().text() &&
                          !list_auto_backup_snapshots(local_backup_folder(db)).empty();
  if (!done_today) ignore(run_local_backup(db, clock));
}

void auto_backup_thread(Database& db, const Clock& clock, const StopSignal& quitting) {
  if (!quitting.sleep_for(std::chrono::seconds(8))) return;
  const auto tick = [&] { auto_backup_tick(db, clock); };
  ignore(contain_exceptions(tick));
  quitting.repeat_every(std::chrono::hours(6), tick);
}

}  // namespace orvane
