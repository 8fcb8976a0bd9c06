#include "sync_google/calendar_sync.h"

#include <algorithm>

#include "db/database.h"
#include "json/json.h"
#include "sync_google/calendar_run.h"
#include "sync_google/calendars.h"

namespace orvane {

Result<CalendarCounts> sync_google_calendar_events(const GoogleServices& services, const GoogleHttp& http,
                                                   SyncAccount& account, std::vector<std::string> calendars,
                                                   std::vector<std::string>& warnings) {
  if (calendars.empty()) calendars.emplace_back(primary_calendar);
  const auto primary = std::ranges::find(calendars, primary_calendar);
  const std::string& target = primary != calendars.end() ? *primary : calendars.front();
  SyncTokens tokens = json::from_text<SyncTokens>(account.sync_token).value_or(SyncTokens());

  CalendarRun run{
      .db = services.db, .clock = services.clock, .http = http, .account_id = account.id, .warnings = warnings};
  for (const SyncAccount& connected : TRY(run.db.list_sync_accounts())) run.connected_accounts.insert(connected.id);
  const auto send_what_is_owed = [&]() -> Result<void> {
    TRY(reconcile_links(run.db, run.clock, account.last_sync_at));
    TRY(send_deletions(run));
    return send_edits(run);
  };

  TRY(send_what_is_owed());
  TRY(pull_calendars(run, calendars, tokens));
  if (run.can_send_more) TRY(send_what_is_owed());
  TRY(send_new_events(run, calendar_or_primary(target)));

  account.sync_token = json::to_text(tokens);
  return run.counts;
}

}  // namespace orvane
