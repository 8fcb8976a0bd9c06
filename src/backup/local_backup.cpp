#include "backup/local_backup.h"

#include <algorithm>

#include "backup/full_backup.h"
#include "base/stop_signal.h"
#include "base/text.h"
#include "db/snapshots.h"
#include "importer/ics_export.h"
#include "platform/crypto.h"
#include "platform/file_system.h"
#include "platform/log.h"
#include "platform/unfinished_writes.h"
#include "settings/settings.h"

namespace orvane {
namespace {

constexpr std::size_t snapshots_kept = 7;
constexpr std::string_view last_date_key = "last_auto_backup_date";
constexpr std::string_view last_time_key = "last_auto_backup_at";
// Snapshots are first written under a name of this form, which no other program uses.
constexpr std::string_view temporary_prefix = ".tmp_";
constexpr std::string_view temporary_extension = ".db";
constexpr std::size_t temporary_random_bytes = 8;

std::string stored_text(Database& db, std::string_view key) {
  return db.kv_get(key).value_or(std::nullopt).value_or("");
}

Result<void> finishing(const Result<void>& step) {
  if (!step) return fail("Không thể hoàn tất tệp sao lưu: {}", step.error());
  return {};
}

// The temporary snapshot that a file of the folder belongs to: ".tmp_", the stem of a snapshot's name, "_" and 16 hex
// digits (versions that took no lock had none), ".db"; beside it SQLite's journal and the lock. Only this form, so
// that a user's own files that begin alike stay.
std::optional<std::string> unfinished_snapshot_of(const std::string& name) {
  std::string_view first = name;
  for (const std::string_view suffix : {std::string_view("-journal"), lock_file_suffix}) {
    if (first.ends_with(suffix)) {
      first.remove_suffix(suffix.size());
      break;
    }
  }
  if (!first.starts_with(temporary_prefix) || !first.ends_with(temporary_extension)) return std::nullopt;
  std::string_view rest = first.substr(temporary_prefix.size());
  rest.remove_suffix(temporary_extension.size());
  if (!is_auto_backup_stem(rest.substr(0, auto_backup_stem_size))) return std::nullopt;
  const std::string_view hex = rest.substr(auto_backup_stem_size);
  if (!hex.empty() && !(hex.starts_with('_') && is_hex_of(hex.substr(1), temporary_random_bytes))) return std::nullopt;
  return std::string(first);
}

// A backup that was killed midway leaves its temporary file, and SQLite's journal beside it, as large as the database.
// Another program that backs up into the same folder may be writing one at this moment: in doubt, it stays.
void remove_unfinished_snapshots(const Path& folder) {
  remove_unfinished_writes(folder, unfinished_snapshot_of);
}

// How deep the data folder's own folders go, as live_wallpapers/thumbs.
constexpr int data_folder_depth = 3;

void remove_abandoned_temporaries_below(const Path& folder, int depth) {
  remove_abandoned_temporaries(folder);
  if (depth == 0) return;
  for (const Path& inner : list_folder(folder)) {
    if (is_folder(inner) && !is_link(inner)) remove_abandoned_temporaries_below(inner, depth - 1);
  }
}

// What killed writes of this program left, each as large as what it wrote, as a database or an attachment: in the
// backup folder, and in the data folder and those inside it, where nothing else might ever write again.
void remove_abandoned_files(Database& db, const Path& backup_folder) {
  remove_unfinished_snapshots(backup_folder);
  remove_abandoned_temporaries(backup_folder);
  remove_abandoned_temporaries_below(db.data_dir(), data_folder_depth);
}

Result<void> write_verified_snapshot(Database& db, const Path& snapshot) {
  // Its own name, as two programs may back up into one folder in the same second.
  const Path temporary = snapshot.parent_path() /
                         path_from_text(fmt::format("{}{}_{}{}", temporary_prefix, path_text(snapshot.stem()),
                                                    to_hex(random_bytes(temporary_random_bytes)), temporary_extension));
  const UnfinishedWrite writing(temporary);
  const auto outcome = [&]() -> Result<void> {
    TRY(db.write_snapshot(temporary));
    TRY(check_new_snapshot(temporary));
    const auto moved = move_into_place(temporary, snapshot);
    if (!moved && !is_file(temporary)) return fail(new_snapshot_lost(temporary));
    return finishing(moved);
  }();
  if (!outcome) ignore(remove_file(temporary));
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
  remove_abandoned_files(db, folder);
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
  const Path folder = local_backup_folder(db);
  const bool enabled = json::bool_member(load_settings(db), "auto_backup_enabled") != false;
  const bool done_today =
      stored_text(db, last_date_key) == clock.today().text() && !list_auto_backup_snapshots(folder).empty();
  // A backup does it on its way.
  if (!enabled || done_today) {
    remove_abandoned_files(db, folder);
    return;
  }
  ignore(run_local_backup(db, clock));
}

void auto_backup_thread(Database& db, const Clock& clock, const StopSignal& quitting) {
  if (!quitting.sleep_for(std::chrono::seconds(8))) return;
  const auto tick = [&] { auto_backup_tick(db, clock); };
  ignore(contain_exceptions(tick));
  quitting.repeat_every(std::chrono::hours(6), tick);
}

}  // namespace orvane
