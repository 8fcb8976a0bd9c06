#include "platform/wallpaper_desktop.h"

#include <dwmapi.h>

#include <algorithm>

#include "platform/process.h"
#include "platform/windows/desktop_embedding.h"

namespace orvane {
namespace {

// The desktop, the taskbars, the start menu and the task switcher.
constexpr std::wstring_view shell_classes[] = {L"Progman",
                                               L"WorkerW",
                                               L"Shell_TrayWnd",
                                               L"Shell_SecondaryTrayWnd",
                                               L"NotifyIconOverflowWindow",
                                               L"Windows.UI.Core.CoreWindow",
                                               L"XamlExplorerHostIslandWindow",
                                               L"TopLevelWindowForOverflowXamlIsland"};
constexpr DWORD cloaked_attribute = 14;  // DWMWA_CLOAKED, since Windows 8

HWND handle_of(NativeWindow window) {
  return reinterpret_cast<HWND>(window);
}

Rect rect_of(const RECT& rect) {
  return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

bool is_ours(HWND window) {
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  return process == GetCurrentProcessId();
}

// As a window on another virtual desktop is.
bool is_cloaked(HWND window) {
  DWORD cloaked = 0;
  return SUCCEEDED(DwmGetWindowAttribute(window, cloaked_attribute, &cloaked, sizeof cloaked)) && cloaked != 0;
}

std::wstring stored_wallpaper_path() {
  wchar_t path[513] = {};
  DWORD size = sizeof path - sizeof path[0];
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, L"Control Panel\\Desktop", 0, KEY_READ, &key) != ERROR_SUCCESS) return {};
  const LSTATUS status = RegQueryValueExW(key, L"WallPaper", nullptr, nullptr, reinterpret_cast<BYTE*>(path), &size);
  RegCloseKey(key);
  return status == ERROR_SUCCESS ? path : L"";
}

class ExplorerDesktop final : public WallpaperDesktop {
 public:
  Rect screen_rect(bool all_monitors) override {
    if (!all_monitors) return {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    return {GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN),
            GetSystemMetrics(SM_CXVIRTUALSCREEN), GetSystemMetrics(SM_CYVIRTUALSCREEN)};
  }

  Result<std::string> embed_in_desktop(NativeWindow window, Rect rect) override {
    return embed_behind_icons(handle_of(window), rect);
  }

  bool is_destroyed(NativeWindow window) override { return !IsWindow(handle_of(window)); }
  bool is_embedded(NativeWindow window) override { return is_behind_icons(handle_of(window)); }

  void remove_from_desktop(NativeWindow window) override {
    ShowWindow(handle_of(window), SW_HIDE);
    SetParent(handle_of(window), nullptr);
  }

  void restore_still_wallpaper() override {
    std::wstring path = stored_wallpaper_path();
    SystemParametersInfoW(SPI_SETDESKWALLPAPER, 0, path_exists(path) ? path.data() : nullptr, SPIF_SENDCHANGE);
    if (HWND progman = find_progman()) {
      RedrawWindow(progman, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    }
  }

  std::optional<ForegroundWindow> foreign_foreground_window() override {
    HWND window = GetForegroundWindow();
    if (!window || !IsWindowVisible(window) || IsIconic(window) || is_ours(window)) return std::nullopt;
    if (std::ranges::count(shell_classes, class_name_of(window)) > 0 || is_cloaked(window)) return std::nullopt;

    const bool maximized = IsZoomed(window);
    RECT bounds{};
    MONITORINFO monitor{.cbSize = sizeof monitor};
    if (!GetWindowRect(window, &bounds) ||
        !GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor)) {
      return ForegroundWindow{.maximized = maximized};
    }
    return ForegroundWindow{rect_of(bounds), rect_of(monitor.rcMonitor), maximized};
  }

  bool is_on_battery() override {
    SYSTEM_POWER_STATUS power{};
    return GetSystemPowerStatus(&power) && power.ACLineStatus == 0;
  }

  Result<void> set_desktop_wallpaper(const Path& image) override {
    std::wstring path = image.native();
    if (SystemParametersInfoW(SPI_SETDESKWALLPAPER, 0, path.data(), SPIF_UPDATEINIFILE | SPIF_SENDCHANGE)) return {};
    return fail("Không thể đặt hình nền desktop (SystemParametersInfoW thất bại)");
  }

  std::optional<Path> app_packages_folder() override {
    const auto local = environment_variable("LOCALAPPDATA");
    return local ? std::optional(path_from_text(*local) / "Packages") : std::nullopt;
  }
};

}  // namespace

std::unique_ptr<WallpaperDesktop> make_system_wallpaper_desktop() {
  return std::make_unique<ExplorerDesktop>();
}

}  // namespace orvane
