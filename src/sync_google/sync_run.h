#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "json/record.h"
#include "sync_google/services.h"

namespace orvane {

class Shell;

struct GoogleSyncOptions {
  // None stands for the primary calendar.
  std::vector<std::string> selected_calendars;
  bool sync_calendar = true;
  bool sync_lunar_calendar = true;
  bool sync_tasks = true;
  bool sync_drive_notes = true;
};

// clang-format off
template <>
inline constexpr auto json::form<GoogleSyncOptions> = json::record("GoogleSyncOptions",
    json::field<&GoogleSyncOptions::selected_calendars>("selected_calendars").or_default(),
    json::field<&GoogleSyncOptions::sync_calendar>("sync_calendar").or_default(),
    json::field<&GoogleSyncOptions::sync_lunar_calendar>("sync_lunar_calendar").or_default(),
    json::field<&GoogleSyncOptions::sync_tasks>("sync_tasks").or_default(),
    json::field<&GoogleSyncOptions::sync_drive_notes>("sync_drive_notes").or_default());
// clang-format on

struct GoogleSyncResult {
  std::uint64_t pulled = 0;
  std::uint64_t pushed = 0;
  std::uint64_t deleted = 0;
  std::uint64_t lunar_exported = 0;
  std::uint64_t tasks_synced = 0;
  std::uint64_t keep_reminders_count = 0;
  std::uint64_t drive_notes_merged = 0;
  bool drive_uploaded = false;
  std::string email;
  std::string synced_at;
  std::string message;
  std::vector<std::string> warnings;
};

// clang-format off
template <>
inline constexpr auto json::form<GoogleSyncResult> = json::record("GoogleSyncResult",
    json::field<&GoogleSyncResult::pulled>("pulled"),
    json::field<&GoogleSyncResult::pushed>("pushed"),
    json::field<&GoogleSyncResult::deleted>("deleted"),
    json::field<&GoogleSyncResult::lunar_exported>("lunar_exported"),
    json::field<&GoogleSyncResult::tasks_synced>("tasks_synced"),
    json::field<&GoogleSyncResult::keep_reminders_count>("keep_reminders_count"),
    json::field<&GoogleSyncResult::drive_notes_merged>("drive_notes_merged"),
    json::field<&GoogleSyncResult::drive_uploaded>("drive_uploaded"),
    json::field<&GoogleSyncResult::email>("email"),
    json::field<&GoogleSyncResult::synced_at>("synced_at"),
    json::field<&GoogleSyncResult::message>("message"),
    json::field<&GoogleSyncResult::warnings>("warnings"));
// clang-format on

// One run for one account: calendars, lunar mirror, tasks, Drive. Runs never overlap. A run fails when the account
// must be connected again or the database fails; every other trouble is a warning of its result.
Result<GoogleSyncResult> run_google_sync(const GoogleServices& services, const std::string& account_id,
                                         const OAuthClient& client, const GoogleSyncOptions& options);

// Tells the pages that anything may have changed.
void announce_google_sync(Shell& shell, const GoogleSyncResult& result);

}  // namespace orvane
