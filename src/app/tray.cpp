/*
 * Puts up the tray icon and routes its clicks: left opens the hub's home section, right toggles
 * the quick menu, and other buttons do nothing.
 */
#include "app/tray.h"

#include "settings/theme.h"
#include "windows_mgr/hub_window.h"
#include "windows_mgr/tray_menu.h"

namespace orvane {

static void on_tray_icon_event(App& app, MouseButton button, Point at) {
  if (button == MouseButton::Left) show_hub_section(app.shell, "home");
  if (button != MouseButton::Right) return;
  // The position is copied, as the task may run after this function has returned.
  app.shell.spawn([&app, at] { toggle_tray_menu(app.windows, at, stored_theme_is_dark(app.db), /*force=*/false); });
}

Result<void> create_tray_icon(App& app) {
  return app.shell.create_tray({"main_tray", "Orvane Pro — Nhấp trái mở Hub · Nhấp phải mở Bảng nhanh",
                                [&app](MouseButton button, Point at) { on_tray_icon_event(app, button, at); }});
}

}  // namespace orvane
