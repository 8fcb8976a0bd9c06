#include "sync_google/auto_sync.h"

#include <algorithm>

#include "db/database.h"
#include "json/value.h"
#include "platform/log.h"
#include "settings/settings.h"
#include "sync_google/sync_run.h"

namespace orvane {
namespace {

using namespace std::chrono_literals;

constexpr std::chrono::seconds back_off_step = 5min;
constexpr std::chrono::seconds longest_back_off = 30min;

std::chrono::minutes interval_of(const json::Value& settings) {
  const json::Value& minutes = json::member(settings, "google_sync_interval_min");
  if (!minutes.is_number_integer() || minutes.get<double>() < 0) return 15min;
  return std::chrono::minutes(std::clamp<std::uint64_t>(minutes.get<std::uint64_t>(), 5, 240));
}

GoogleSyncOptions options_of(const json::Value& settings) {
  const auto is_on = [&](std::string_view key) { return json::bool_member(settings, key).value_or(true); };
  GoogleSyncOptions options{.sync_lunar_calendar = is_on("google_sync_lunar_calendar"),
                            .sync_tasks = is_on("google_sync_tasks"),
                            .sync_drive_notes = is_on("google_sync_drive_notes")};
  for (const json::Value& calendar : json::array_member(settings, "google_selected_calendars")) {
    if (calendar.is_string()) options.selected_calendars.push_back(calendar.get<std::string>());
  }
  return options;
}

}  // namespace

void GoogleAutoSync::tick() {
  const auto accounts = services_.db.list_sync_accounts();
  if (!accounts || accounts->empty()) return;
  const json::Value settings = load_settings(services_.db);
  if (json::bool_member(settings, "google_auto_sync") == false) return;
  if (last_pass_ && uptime_() - *last_pass_ < interval_of(settings) + back_off_) return;

  const OAuthClient client{json::text_member(settings, "google_client_id").value_or(""),
                           google_client_secret(settings)};
  bool failed = false;
  for (const SyncAccount& account : *accounts) {
    const auto result = run_google_sync(services_, account.id, client, options_of(settings));
    append_log_line(services_.db.data_dir(), result ? "INFO" : "WARN",
                    "[AutoSync] " + (result ? result->message : result.error()), services_.clock);
    if (result) announce_google_sync(shell_, *result);
    failed |= !result;
  }
  last_pass_ = uptime_();
  back_off_ = failed ? std::min(back_off_ + back_off_step, longest_back_off) : 0s;
}

void google_auto_sync_thread(const GoogleServices& services, Shell& shell) {
  GoogleAutoSync auto_sync(services, shell, [] {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now().time_since_epoch());
  });
  services.quitting.repeat_every(1min, [&] { auto_sync.tick(); });
}

}  // namespace orvane
