/*
 * Brings the application up around its database, and lets the pages' commands in only at the end.
 * Without the database nothing else starts, whereas a tray icon or window that fails is passed
 * over. The handlers left with the shell refer to the App, so the returned Application must stay
 * alive for as long as the shell can call them.
 */
#include "app/setup.h"

#include "app/tray.h"
#include "base/product.h"
#include "commands/application_commands.h"
#include "commands/command_table.h"
#include "live_wallpaper/video_scheme.h"
#include "platform/log.h"
#include "records/widget_config.h"
#include "settings/theme.h"
#include "windows_mgr/hub_window.h"
#include "windows_mgr/note_window.h"
#include "windows_mgr/widget_window.h"

namespace orvane {
namespace {

// The user is told here, and the error still goes back so that the caller stops the start.
Result<std::unique_ptr<Database>> open_database(const Services& services, Shell& shell, const Path& data_dir) {
  auto db = Database::open(data_dir, logical_work_area(shell, services.desktop), services.clock);
  if (!db) {
    services.desktop.show_error_box(
        "Orvane Pro — Lỗi khởi tạo dữ liệu",
        fmt::format("Không thể mở cơ sở dữ liệu cục bộ tại {}:\n{}", path_text(data_dir), db.error()));
  }
  return db;
}

void log_start(App& app) {
  const WindowsEnv env = app.desktop.windows_env();
  append_log_line(app.db.data_dir(), "INFO",
                  fmt::format("Started {} v{} on {} (DWM={}, render={})", product::name, product::version, env.os_name,
                              env.dwm_enabled, env.recommended_render_mode),
                  app.clock);
}

// A list that cannot be read counts as empty, and a window that fails does not keep the others
// from opening.
void open_startup_windows(App& app, bool dark) {
  for (const auto& config : app.db.list_widget_configs().value_or(std::vector<WidgetConfig>())) {
    if (config.enabled) ignore(sync_widget_window(app.windows, config, dark));
  }
  for (const auto& note : app.db.list_notes().value_or(std::vector<StickyNote>())) {
    if (note.is_open) ignore(show_note_window(app.windows, note));
  }
}

}  // namespace

Result<std::unique_ptr<Application>> setup_app(const Services& services, Shell& shell, const Path& data_dir) {
  // TRY leaves with the error before an Application exists, so all that follows has a database.
  auto application = std::make_unique<Application>(services, shell, TRY(open_database(services, shell, data_dir)));
  // Points into the heap object, which stays in place when the unique_ptr is returned; the
  // references captured below rely on that.
  App& app = application->app;
  log_start(app);

  // Read once, so that the hub's frame and the widgets start with the same theme.
  const bool dark = stored_theme_is_dark(app.db);
  shell.with_window(hub_label, [dark](Window& hub) { hub.set_dark_frame(dark); });
  // Also after a start in the tray: the hub tells what opening the data did on its own.
  if (!app.db.start_notices().value_or(std::vector<StartNotice>()).empty()) show_hub(shell);
  ignore(create_tray_icon(app));
  open_startup_windows(app, dark);
  app.live_wallpaper.start_with_application();

  // From here on video requests are answered with the database at hand, which the handler set in
  // run lacks.
  shell.handle_scheme(video_scheme,
                      [&app](const SchemeRequest& request) { return video_scheme_handler(&app.db, request); });
  shell.on_session_ending([&app] { quit_app(app); });
  // Comes last, so that a command from a page finds the steps above done.
  shell.handle_commands([&app](Invocation call) { return dispatch_invoke(app, std::move(call)); });
  return application;
}

}  // namespace orvane
