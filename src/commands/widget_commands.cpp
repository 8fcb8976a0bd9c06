/*
 * Lists, changes and arranges the desktop widgets. A change is saved to the database first, then
 * carried over to the widget's window, and a broadcast of widgets-changed follows so that
 * listeners can read the list again.
 */
#include <algorithm>

#include "commands/command.h"
#include "db/database.h"
#include "records/widget_config.h"
#include "settings/theme.h"
#include "windows_mgr/tray_menu.h"
#include "windows_mgr/widget_layout.h"
#include "windows_mgr/widget_window.h"

namespace orvane {
namespace {

using WidgetConfigs = std::vector<WidgetConfig>;

Result<WidgetConfigs> list_widgets(App& app) {
  return app.db.list_widget_configs();
}

// With a single widget, a window that fails to sync is an error for the caller. The two commands
// for many widgets ignore it and go on with the next.
Result<WidgetConfig> update_widget(App& app, const WidgetConfig& config) {
  TRY(app.db.save_widget_config(config));
  TRY(sync_widget_window(app.windows, config, stored_theme_is_dark(app.db)));
  app.shell.broadcast("widgets-changed");
  return config;
}

Result<WidgetConfigs> apply_widget_pack(App& app, const std::vector<std::string>& enabled_ids) {
  const bool dark = stored_theme_is_dark(app.db);
  auto configs = TRY(app.db.list_widget_configs());
  for (auto& config : configs) {
    // The list is the whole wish: a stored widget it does not name is switched off. With clock and
    // notes stored, the ids notes, notes, other leave clock off and notes on; the duplicate and
    // the unknown id change nothing.
    config.enabled = std::ranges::count(enabled_ids, config.widget_id) > 0;
    TRY(app.db.save_widget_config(config));
    // Also for widgets now disabled, since their windows have to follow too.
    ignore(sync_widget_window(app.windows, config, dark));
  }
  app.shell.broadcast("widgets-changed");
  return configs;
}

Result<WidgetConfigs> auto_arrange_all_widgets(App& app) {
  const Rect work_area = app.windows.logical_work_area();
  const bool dark = is_dark_theme_setting(app.db);
  auto configs = TRY(app.db.list_widget_configs());
  Result<void> all_saved;
  for (auto& config : configs) {
    const auto place = arranged_place(config.widget_id, work_area);
    // A widget without a place in the layout keeps its geometry but is still in the answer.
    if (!place) continue;
    config.x = place->x;
    config.y = place->y;
    config.width = place->width;
    config.height = place->height;
    // The save runs on each pass, as it is the initializer; the condition just decides whether its
    // result is kept. So the first error survives and later widgets are still saved.
    if (auto saved = app.db.save_widget_config(config); all_saved) all_saved = std::move(saved);
    if (config.enabled) ignore(sync_widget_window(app.windows, config, dark));
  }
  app.shell.broadcast("widgets-changed");
  // After the broadcast, because other widgets may have moved even when one save failed.
  TRY(all_saved);
  return configs;
}

void open_tray_menu(App& app) {
  toggle_tray_menu(app.windows, std::nullopt, stored_theme_is_dark(app.db), /*force=*/true);
}

}  // namespace

Commands widget_commands() {
  static constexpr Command rows[] = {
      sync_command<list_widgets>("list_widgets"),
      async_command<update_widget>("update_widget", "config"),
      async_command<apply_widget_pack>("apply_widget_pack", "enabledIds"),
      sync_command<auto_arrange_all_widgets>("auto_arrange_all_widgets"),
      async_command<open_tray_menu>("open_tray_menu"),
  };
  return rows;
}

}  // namespace orvane
