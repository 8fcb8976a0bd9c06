#include "shell/webview2/monitors.h"

#include "platform/windows/library.h"
#include "platform/windows/win32.h"

namespace orvane::webview2 {
namespace {

constexpr double plain_dpi = 96;

double system_scale_factor() {
  const HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
  ReleaseDC(nullptr, screen);
  return dpi > 0 ? dpi / plain_dpi : 1;
}

// Before Windows 8.1 all monitors have the same.
double scale_factor_of(HMONITOR monitor) {
  static auto* const get_dpi =
      find_system_function<HRESULT(HMONITOR, int kind, UINT* x, UINT* y)>(L"shcore.dll", "GetDpiForMonitor");
  constexpr int effective_dpi = 0;
  UINT x = 0, y = 0;
  if (get_dpi && SUCCEEDED(get_dpi(monitor, effective_dpi, &x, &y)) && x > 0) return x / plain_dpi;
  return system_scale_factor();
}

Monitor describe(HMONITOR monitor) {
  MONITORINFOEXW info{};
  info.cbSize = sizeof info;
  // A remote session that is disconnected may have no monitor at all.
  if (!GetMonitorInfoW(monitor, &info)) return {.bounds = {0, 0, 1920, 1080}, .work_area = {0, 0, 1920, 1040}};
  const Rect bounds = to_rect(info.rcMonitor);
  return {from_wide(info.szDevice), bounds, to_rect(info.rcWork), scale_factor_of(monitor), bounds.position()};
}

HMONITOR primary_monitor() {
  return MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY);
}

}  // namespace

std::vector<Monitor> list_monitors() {
  std::vector<Monitor> monitors{describe(primary_monitor())};
  const auto add = [](HMONITOR monitor, HDC, RECT*, LPARAM list) -> BOOL {
    if (monitor != primary_monitor()) reinterpret_cast<std::vector<Monitor>*>(list)->push_back(describe(monitor));
    return TRUE;
  };
  EnumDisplayMonitors(nullptr, nullptr, add, reinterpret_cast<LPARAM>(&monitors));
  return monitors;
}

Monitor monitor_of(const Rect& physical) {
  const RECT rect = to_native(physical);
  return describe(MonitorFromRect(&rect, MONITOR_DEFAULTTONEAREST));
}

Point logical_origin_of(HWND window) {
  MONITORINFO info{};
  info.cbSize = sizeof info;
  if (!GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &info)) return {};
  return {info.rcMonitor.left, info.rcMonitor.top};
}

double scale_factor_of(HWND window) {
  static auto* const get_dpi = find_system_function<UINT(HWND)>(L"user32.dll", "GetDpiForWindow");
  if (const UINT dpi = get_dpi ? get_dpi(window) : 0) return dpi / plain_dpi;
  return scale_factor_of(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST));
}

}  // namespace orvane::webview2
