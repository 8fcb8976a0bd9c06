/*
 * Picks the frame attributes that suit a Windows build and sets them on a window, and moves widget
 * windows within the z-order.
 */
#include "platform/windows/window_style.h"

#include <dwmapi.h>

#include "platform/windows_env.h"

namespace orvane {

std::vector<DwmAttribute> dwm_attributes(const WindowsEnv& env, bool dark) {
  const DwmAttribute dark_mode{20, dark};
  const DwmAttribute square_corners{33, 1};
  const DwmAttribute no_border{34, 0xFFFFFFFE};
  const DwmAttribute no_backdrop{38, 1};

  // Build 19045 gets dark mode alone, 22631 gets all four, and without composition the list is
  // empty.
  if (!env.dwm_enabled || env.major < 10 || env.build < 19041) return {};
  if (env.build < 22000) return {dark_mode};
  return {dark_mode, square_corners, no_border, no_backdrop};
}

void apply_dwm_style(HWND window, bool dark) {
  for (const auto& [id, value] : dwm_attributes(windows_env(), dark)) {
    DwmSetWindowAttribute(window, id, &value, sizeof value);
  }
}

void apply_widget_z_mode(HWND window, std::string_view z_mode) {
  const auto put_after = [window](HWND other) {
    SetWindowPos(window, other, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE);
  };
  const bool on_desktop = z_mode == "desktop";
  // Both bits are cleared first, so a widget that leaves "desktop" can be activated again.
  const LONG_PTR others = GetWindowLongPtrW(window, GWL_EXSTYLE) & ~(WS_EX_NOACTIVATE | WS_EX_APPWINDOW);
  SetWindowLongPtrW(window, GWL_EXSTYLE, others | WS_EX_TOOLWINDOW | (on_desktop ? WS_EX_NOACTIVATE : 0));
  put_after(z_mode == "topmost" ? HWND_TOPMOST : HWND_NOTOPMOST);
  // Must come last, since HWND_NOTOPMOST puts the window above the other ordinary ones.
  if (on_desktop) put_after(HWND_BOTTOM);
}

}  // namespace orvane
