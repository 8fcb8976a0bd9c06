#pragma once

#include <cstdint>
#include <string>

#include "base/clock.h"
#include "base/files.h"
#include "json/record.h"

namespace orvane {

class Database;
class StopSignal;

struct LocalBackupStatus {
  std::string backup_dir;
  std::uint64_t snapshot_count = 0;
  std::string last_backup_at;
  std::uint64_t total_size_kb = 0;
  bool db_integrity_ok = false;
  std::string lunar_engine_label = "Lịch Âm thiên văn chuẩn Việt Nam 1900–2200 (Mở rộng 1000–3000)";
  // Empty unless the readable copy of the records is too long for a restore to take.
  std::string latest_document_warning;
};

// clang-format off
template <>
inline constexpr auto json::form<LocalBackupStatus> = json::record("LocalBackupStatus",
    json::field<&LocalBackupStatus::backup_dir>("backup_dir"),
    json::field<&LocalBackupStatus::snapshot_count>("snapshot_count"),
    json::field<&LocalBackupStatus::last_backup_at>("last_backup_at"),
    json::field<&LocalBackupStatus::total_size_kb>("total_size_kb"),
    json::field<&LocalBackupStatus::db_integrity_ok>("db_integrity_ok"),
    json::field<&LocalBackupStatus::lunar_engine_label>("lunar_engine_label"),
    json::field<&LocalBackupStatus::latest_document_warning>("latest_document_warning"));
// clang-format on

// The folder that backups go to under the current settings. It may not exist yet.
Path local_backup_folder(Database& db);
LocalBackupStatus local_backup_status(Database& db);

// Adds a verified snapshot to the seven that are kept, and renews the two readable copies beside them.
// A failure is logged too.
Result<void> run_local_backup(Database& db, const Clock& clock);

// Backs up unless that is switched off or today's backup exists.
void auto_backup_tick(Database& db, const Clock& clock);
void auto_backup_thread(Database& db, const Clock& clock, const StopSignal& quitting);

}  // namespace orvane
