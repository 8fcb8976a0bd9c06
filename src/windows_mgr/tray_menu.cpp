/*
 * Shows, places and hides the quick menu, a single window that is hidden rather than closed and
 * then reused. Losing the focus hides it and records the time, which the next toggle reads to tell
 * a new click from the one that dismissed the menu.
 */
#include "windows_mgr/tray_menu.h"

namespace orvane {
namespace {

const std::string label = "tray_menu";
constexpr std::int64_t reopen_guard_ms = 280;

void hide_menu(WindowManager& windows) {
  windows.shell.with_window(label, &Window::hide);
  windows.tray_menu_last_hidden_ms = windows.clock.now().milliseconds();
}

WindowOptions menu_window(WindowManager& windows, Point physical, double scale) {
  const Rect place = to_logical({physical.x, physical.y}, scale);
  WindowOptions options = page_window("Menu Nhanh — Orvane Pro", "tray-menu",
                                      {place.x, place.y, tray_menu_size.width, tray_menu_size.height});
  options.resizable = false;
  options.always_on_top = true;
  options.on_event = [&windows](WindowEvent event) {
    if (event == WindowEvent::Blurred) hide_menu(windows);
  };
  return options;
}

void toggle(WindowManager& windows, std::optional<Point> click, bool dark, bool force) {
  std::optional<WindowState> state;
  windows.shell.with_window(label, [&](Window& window) { state = window.state(); });
  if (!force) {
    // When the click itself blurs the menu, this test finds it hidden already and the time guard
    // takes over: hidden at 1000 ms and toggled at 1100 ms, it stays hidden.
    if (state && state->visible) return hide_menu(windows);
    // Absolute, so that setting the clock back does not lock the menu until it has caught up.
    if (std::abs(windows.clock.now().milliseconds() - windows.tray_menu_last_hidden_ms) < reopen_guard_ms) return;
  }

  // An existing menu reports its own scale; before the first creation the primary monitor's is
  // used.
  const double scale = state ? usable_scale(state->scale_factor) : primary_scale_factor(windows.shell);
  const Point position = tray_menu_physical_position(windows.desktop.work_area(), scale, click);
  const auto present = [&](Window& window) {
    window.set_physical_position(position);
    window.set_dark_frame(dark);
    bring_forward(window);
  };
  ignore(windows.open(
      label, present, [&] { return menu_window(windows, position, scale); }, present));
  // state is set only when the menu existed before this call, so a newly created page gets no
  // announcement.
  if (state) windows.shell.broadcast("tray-menu-opened");
}

}  // namespace

void toggle_tray_menu(WindowManager& windows, std::optional<Point> click, bool dark, bool force) {
  windows.shell.on_loop([&] { toggle(windows, click, dark, force); });
}

}  // namespace orvane
