/*
 * Reads, stores and previews the application settings for the commands in the table at the end. A
 * save runs in a fixed order: size check, database, startup registration, widget windows, then the
 * broadcast with the new settings. A preview takes just that last step and stores nothing.
 */
#include "commands/command.h"
#include "db/database.h"
#include "records/widget_config.h"
#include "settings/global_widget_options.h"
#include "settings/settings.h"
#include "settings/theme.h"
#include "windows_mgr/widget_window.h"

namespace orvane {
namespace {

constexpr std::size_t largest_settings_text = 512 * 1024;

// Stored text that does not parse gives the two defaults. run_at_startup is then overwritten with
// what the system reports, since the registration can change outside this program.
Result<json::Value> get_settings(App& app) {
  auto stored = json::parse(TRY(app.db.kv_get(app_settings_key)).value_or(""));
  json::Value settings = stored ? with_clear_client_secret(std::move(*stored))
                                : json::Value{{"onboarding_completed", false},
                                              {"render_mode", app.desktop.windows_env().recommended_render_mode}};
  if (settings.is_object()) settings["run_at_startup"] = app.desktop.is_run_at_startup();
  return settings;
}

Result<void> apply_run_at_startup(Desktop& desktop, std::optional<bool> wanted) {
  if (!wanted) return {};
  // Read before the registration below can alter the answer. If startup is already on and wanted
  // on, a failed renewal is not reported; if it was off, the failure is returned.
  const bool must_change = desktop.is_run_at_startup() != *wanted;
  // Also when nothing changes: the program may have moved since it was registered.
  const auto outcome = desktop.set_run_at_startup(*wanted);
  return must_change ? outcome : Result<void>();
}

void apply_to_widgets(App& app, const json::Value& settings) {
  const auto changes = apply_global_widget_options(app.db, settings);
  const bool dark = is_dark_theme_preset(json::text_member(settings, "theme_preset"));
  for (const WidgetConfig& widget : changes.windows_to_sync) {
    // One window that cannot be synced must not keep the rest from their new look.
    ignore(sync_widget_window(app.windows, widget, dark));
  }
  if (changes.any) app.shell.broadcast("widgets-changed");
}

Result<void> save_settings(App& app, const json::Value& settings) {
  // Measured on the serialized text, in bytes: 524288 still passes, 524289 is refused before
  // anything is stored.
  if (json::to_text(settings).size() > largest_settings_text) {
    return fail("Dữ liệu cài đặt vượt quá dung lượng cho phép.");
  }
  TRY(store_settings(app.db, settings));
  // Held back until the end, so that a failed registration does not stop the stored settings from
  // reaching widgets and listeners.
  const auto startup = apply_run_at_startup(app.desktop, json::bool_member(settings, "run_at_startup"));
  apply_to_widgets(app, settings);
  app.shell.broadcast("settings-changed", settings);
  return startup;
}

void broadcast_settings_preview(App& app, const json::Value& settings) {
  app.shell.broadcast("settings-changed", settings);
}

}  // namespace

Commands settings_commands() {
  static constexpr Command rows[] = {
      sync_command<get_settings>("get_settings"),
      async_command<save_settings>("save_settings", "settings"),
      sync_command<broadcast_settings_preview>("broadcast_settings_preview", "settings"),
  };
  return rows;
}

}  // namespace orvane
