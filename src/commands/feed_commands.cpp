/*
 * Fetches weather, places, stock quotes and update news over HTTP, and reports on the machine and
 * the program itself. Each handler picks what its feed needs out of the App and leaves the work to
 * the feed.
 */
#include "commands/command.h"
#include "feeds/diagnostics.h"
#include "feeds/place_search.h"
#include "feeds/stock_quotes.h"
#include "feeds/update_check.h"
#include "feeds/weather.h"

namespace orvane {
namespace {

// The fetch gets the database as well, for the cached weather that it can fall back on.
Result<WeatherData> get_weather(App& app, const std::string& location_name, double latitude, double longitude,
                                const std::string& unit) {
  return fetch_weather_or_cached(app.http, app.clock, app.db, {location_name, latitude, longitude, unit});
}

Result<std::vector<GeoPlace>> search_weather_cities(App& app, const std::string& query) {
  return search_weather_places(app.http, query);
}

// Returns a plain list, so there is no error to hand back. An exception becomes an empty list too,
// through failing_as on its row.
std::vector<StockQuote> get_stock_quotes(App& app, const std::vector<std::string>& symbols) {
  return fetch_stock_quotes(app.http, app.clock, symbols);
}

Result<UpdateCheckResult> check_app_updates(App& app, const std::string& manifest_url) {
  return check_update_manifest(app.http, manifest_url);
}

Result<SystemMetrics> get_system_metrics(App& app) {
  return sample_system_metrics(app.system_monitor);
}

DiagnosticsReport get_diagnostics_report(App& app) {
  return make_diagnostics_report(app.db, app.desktop.windows_env(), app.clock);
}

}  // namespace

// The rows that use the network are async, so a slow server does not hold up the event-loop
// thread. The metrics row is sync, which keeps its calls from using app.system_monitor at the same
// time.
Commands feed_commands() {
  static constexpr Command rows[] = {
      async_command<get_weather>("get_weather", "locationName", "lat", "lon", "unit")
          .failing_with("Lỗi tác vụ tải thời tiết: "),
      async_command<search_weather_cities>("search_weather_cities", "query")
          .failing_with("Lỗi tác vụ tìm kiếm thành phố: "),
      async_command<get_stock_quotes>("get_stock_quotes", "symbols").failing_as("[]"),
      async_command<check_app_updates>("check_app_updates", "manifestUrl")
          .failing_with("Lỗi tác vụ kiểm tra cập nhật: "),
      sync_command<get_system_metrics>("get_system_metrics"),
      sync_command<get_diagnostics_report>("get_diagnostics_report"),
  };
  return rows;
}

}  // namespace orvane
