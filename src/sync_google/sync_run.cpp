/*
 * Carries out one sync of one account and reports it. The run takes a lock, loads the account,
 * gets an access token and passes both to the chosen parts in a fixed order, each adding its
 * counts and warnings to one result. A last transaction settles the event links and moves
 * last_sync_at. An error that leaves earlier skips that transaction, so the next run still works
 * from the old time.
 */
#include "sync_google/sync_run.h"

#include "base/text.h"
#include "db/database.h"
#include "shell/shell.h"
#include "sync_google/accounts.h"
#include "sync_google/calendar_sync.h"
#include "sync_google/drive_sync.h"
#include "sync_google/event_links.h"
#include "sync_google/lunar_mirror.h"
#include "sync_google/tasks.h"

namespace orvane {
namespace {

// Counts of parts that were switched off appear as 0, while Drive tells "đã đồng bộ (+0)", synced
// with nothing merged, from "chưa đồng bộ". Two warnings A and B end the text as "Cảnh báo: A |
// B".
std::string summary_of(const GoogleSyncResult& result) {
  const std::string drive =
      result.drive_uploaded ? fmt::format("đã đồng bộ (+{})", result.drive_notes_merged) : "chưa đồng bộ";
  std::string message =
      fmt::format("Đồng bộ hoàn tất ({}): Lịch +{}/↑{}/-{}, Âm lịch +{}, Tasks/Keep {} ({} từ Keep), Drive Ghi chú {}.",
                  result.email, result.pulled, result.pushed, result.deleted, result.lunar_exported,
                  result.tasks_synced, result.keep_reminders_count, drive);
  if (!result.warnings.empty()) message += " Cảnh báo: " + join(result.warnings, " | ");
  return message;
}

// A failed part is a warning and gives nothing, unless the parts after it would fail as well.
template <typename T>
Result<std::optional<T>> unless_failed(std::string_view part, GoogleResult<T> outcome,
                                       std::vector<std::string>& warnings) {
  if (outcome) return std::move(*outcome);
  // The parts share one access token, so an authorization error ends the run here. Any other error
  // becomes a line such as "Drive Ghi chú: ..." and the caller gets an empty optional.
  if (outcome.error().is_auth_error) return fail(outcome.error().text);
  warnings.push_back(fmt::format("{}: {}", part, outcome.error().text));
  return std::nullopt;
}

}  // namespace

Result<GoogleSyncResult> run_google_sync(const GoogleServices& services, const std::string& account_id,
                                         const OAuthClient& client, const GoogleSyncOptions& options) {
  // Held until the function returns, network requests included. It is taken before the account is
  // read, so a run that had to wait sees the account as the previous run left it.
  const std::lock_guard one_at_a_time(services.sync_lock);
  Database& db = services.db;
  SyncAccount account = TRY(find_sync_account(db, account_id));
  const GoogleHttp http(services, TRY(ensure_google_access_token(services, account, client)));
  GoogleSyncResult result{.email = account.email, .warnings = stored_scope_warnings(db, account.id)};
  auto& warnings = result.warnings;

  if (options.sync_calendar) {
    // Not wrapped in unless_failed: an error from the calendars ends the run, and the parts below
    // do not start.
    const CalendarCounts counts =
        TRY(sync_google_calendar_events(services, http, account, options.selected_calendars, warnings));
    result.pulled = counts.pulled;
    result.pushed = counts.pushed;
    result.deleted = counts.deleted;
  }
  if (options.sync_lunar_calendar) {
    constexpr std::string_view part = "Âm lịch Google";
    // Two kinds of trouble are possible. A failed export leaves mirrored empty, its warning
    // already added; one that succeeded with a reservation gives both a count and a warning of its
    // own.
    const auto mirrored = TRY(unless_failed(part, export_lunar_calendar_to_google(services, http), warnings));
    if (mirrored) result.lunar_exported = mirrored->created;
    if (mirrored && mirrored->warning) warnings.push_back(fmt::format("{}: {}", part, *mirrored->warning));
  }
  if (options.sync_tasks) {
    const TaskCounts counts =
        TRY(unless_failed("Google Tasks/Keep", pull_google_tasks(services, http, account.id), warnings))
            .value_or(TaskCounts());
    result.tasks_synced = counts.stored;
    result.keep_reminders_count = counts.from_keep;
  }
  if (options.sync_drive_notes) {
    const auto merged = TRY(unless_failed("Drive Ghi chú", sync_drive_app_data(services, http), warnings));
    result.drive_notes_merged = merged.value_or(0);
    // Having a value is what counts, not its size: a sync that merged 0 notes is still true, a
    // failed or unselected one stays false.
    result.drive_uploaded = merged.has_value();
  }

  // Links and time are committed together or not at all. The lambda changes the account in memory
  // as well, which is why synced_at is copied from it only after the commit.
  TRY(db.transaction([&]() -> Result<void> {
    // An event without a link row is judged by last_sync_at, so it gets its row before that moves.
    TRY(reconcile_links(db, services.clock, account.last_sync_at));
    account.last_sync_at = services.clock.timestamp();
    return db.update_sync_account_progress(account);
  }));
  result.synced_at = account.last_sync_at;
  result.message = summary_of(result);
  return result;
}

// All three change events go out whatever parts ran, and only the status event carries the result.
void announce_google_sync(Shell& shell, const GoogleSyncResult& result) {
  for (const char* event : {"events-changed", "notes-changed", "tasks-changed"}) shell.broadcast(event);
  shell.broadcast("google-sync-status", result);
}

}  // namespace orvane
