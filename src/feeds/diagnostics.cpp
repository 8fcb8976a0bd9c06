/*
 * Gathers a snapshot of the application, the system and the database into one report. Every
 * database reading falls back to 0 by itself, so one failure leaves the other figures intact.
 */
#include "feeds/diagnostics.h"

#include <algorithm>

#include "base/product.h"
#include "db/database.h"
#include "platform/file_system.h"
#include "records/widget_config.h"

namespace orvane {

static std::uint64_t count_enabled_widgets(const std::vector<WidgetConfig>& widgets) {
  return static_cast<std::uint64_t>(std::ranges::count_if(widgets, &WidgetConfig::enabled));
}

DiagnosticsReport make_diagnostics_report(Database& db, const WindowsEnv& env, const Clock& clock) {
  const auto bytes = [&](std::string_view suffix) {
    // A missing file, such as a write-ahead log that does not exist, adds nothing.
    return size_of_file(db.data_dir() / fmt::format("{}{}", database_file_name, suffix)).value_or(0);
  };
  const auto count = [](const auto& list) { return list ? list->size() : 0; };
  // Both sizes are added before the division: 1000 and 1000 bytes make 1 KB, where dividing each
  // first would make 0.
  return {.app_version = std::string(product::version),
          .generated_at = clock.timestamp(),
          .os_name = env.os_name,
          .os_build = env.build,
          .is_legacy_windows = env.is_legacy_windows,
          .dwm_enabled = env.dwm_enabled,
          .recommended_render_mode = env.recommended_render_mode,
          .db_size_kb = (bytes("") + bytes("-wal")) / 1024,
          .events_count = count(db.list_events()),
          .notes_count = count(db.list_notes()),
          .widgets_enabled = db.list_widget_configs().map(count_enabled_widgets).value_or(0),
          .data_dir = path_text(db.data_dir())};
}

}  // namespace orvane
