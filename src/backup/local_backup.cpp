#include "backup/local_backup.h"

#include <algorithm>
#include <array>
#include <map>

#include "backup/full_backup.h"
#include "base/stop_signal.h"
#include "base/text.h"
#include "db/snapshots.h"
#include "importer/ics_export.h"
#include "platform/crypto.h"
#include "platform/file_lock.h"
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
// Beside each temporary snapshot: held by its writer, and so free once that is gone. Also what SQLite leaves there.
constexpr std::string_view lock_suffix = ".lock";
constexpr std::array companion_suffixes{lock_suffix, std::string_view("-journal")};
// A lock does not travel through a synced folder from the computer that writes there. A writer keeps changing its
// file until it renames it, moments later, so files changed this lately are spared all the same.
constexpr std::chrono::minutes lately{10};

std::string stored_text(Database& db, std::string_view key) {
  return db.kv_get(key).value_or(std::nullopt).value_or("");
}

Path with_suffix(Path path, std::string_view suffix) {
  return path += path_from_text(suffix);
}

Result<void> finishing(const Result<void>& step) {
  if (!step) return fail("Không thể hoàn tất tệp sao lưu: {}", step.error());
  return {};
}

// The temporary snapshot that a file of the folder belongs to, by name.
std::optional<std::string> unfinished_snapshot_of(const Path& file) {
  std::string name = path_text(file.filename());
  if (!name.starts_with(temporary_prefix)) return std::nullopt;
  for (const std::string_view suffix : companion_suffixes) {
    if (name.ends_with(suffix)) return name.substr(0, name.size() - suffix.size());
  }
  return name;
}

// A backup that was killed midway leaves its temporary file, and SQLite's journal beside it, as large as the database.
// Another program that backs up into the same folder may be writing one at this moment: in doubt, it stays.
void remove_unfinished_snapshots(const Path& folder) {
  std::map<std::string, std::vector<Path>> unfinished;
  for (const Path& file : list_folder(folder)) {
    if (const auto snapshot = unfinished_snapshot_of(file)) unfinished[*snapshot].push_back(file);
  }
  for (const auto& [snapshot, files] : unfinished) {
    const Path lock_file = with_suffix(folder / path_from_text(snapshot), lock_suffix);
    std::optional<FileLock> writer_gone;
    if (path_exists(lock_file)) {
      auto taken = FileLock::take_existing(lock_file);
      if (!taken) continue;
      writer_gone.emplace(std::move(*taken));
    }
    const bool changed_lately = std::ranges::any_of(files, [](const Path& file) {
      return time_since_modified(file).value_or(std::chrono::seconds::zero()) < lately;
    });
    if (changed_lately) continue;
    for (const Path& file : files) {
      if (file != lock_file) ignore(remove_file(file));
    }
    writer_gone.reset();
    ignore(remove_file(lock_file));
  }
}

Result<void> write_verified_snapshot(Database& db, const Path& snapshot) {
  // Its own name, as two programs may back up into one folder in the same second.
  const Path temporary =
      snapshot.parent_path() /
      path_from_text(fmt::format(".tmp_{}_{}.db", path_text(snapshot.stem()), to_hex(random_bytes(8))));
  const Path lock_file = with_suffix(temporary, lock_suffix);
  // Without it, others still spare the file while it changes.
  std::optional<FileLock> writing;
  if (auto created = FileLock::create(lock_file)) writing.emplace(std::move(*created));
  const auto outcome = [&]() -> Result<void> {
    TRY(db.write_snapshot(temporary));
    TRY(check_new_snapshot(temporary));
    const auto moved = move_into_place(temporary, snapshot);
    if (!moved && !is_file(temporary)) return fail(new_snapshot_lost(temporary));
    return finishing(moved);
  }();
  if (!outcome) ignore(remove_file(temporary));
  if (writing) {
    writing.reset();
    ignore(remove_file(lock_file));
  }
  return outcome;
}

Result<void> write_latest_calendar(Database& db, const Clock& clock, const Path& folder) {
  const auto events = TRY(db.list_events());
  return write_file_atomically(folder / path_from_text(latest_calendar_name), export_events_to_ics(events, clock));
}

Result<void> write_latest_document(Database& db, const Clock& clock, const Path& folder) {
  const auto written = TRY(write_full_backup_file(db, clock, folder / path_from_text(latest_document_name)));
  if (const auto warning = unrestorable_size_warning(written)) append_log_line(db.data_dir(), "WARN", *warning, clock);
  return {};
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
          .db_integrity_ok = db.passes_quick_check(),
          .latest_document_warning = size_of_file(folder / path_from_text(latest_document_name))
                                         .map(unrestorable_size_warning)
                                         .value_or(std::nullopt)
                                         .value_or("")};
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
