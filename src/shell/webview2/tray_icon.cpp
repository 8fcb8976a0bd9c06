#include "shell/webview2/tray_icon.h"

#include <shellapi.h>

#include "platform/windows/win32.h"

namespace orvane::webview2 {

constexpr UINT mouse_message = WM_APP;

TrayIcon::~TrayIcon() {
  notify(NIM_DELETE);
  if (icon_) DestroyIcon(icon_);
}

Result<void> TrayIcon::open() {
  TRY(window_.create({.class_name = L"OrvaneTray"},
                     [this](UINT message, WPARAM, LPARAM lparam) { return on_message(message, lparam); }));
  // Otherwise a program run as administrator never hears from Explorer.
  ChangeWindowMessageFilterEx(window_.handle(), taskbar_created_, MSGFLT_ALLOW, nullptr);
  // Early in a log-on there is no taskbar yet. It announces itself later.
  notify(NIM_ADD);
  return {};
}

void TrayIcon::notify(DWORD action) {
  NOTIFYICONDATAW data{.cbSize = sizeof data,
                       .hWnd = window_.handle(),
                       .uID = 1,
                       .uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP,
                       .uCallbackMessage = mouse_message,
                       .hIcon = icon_};
  to_wide(options_.tooltip).copy(data.szTip, std::size(data.szTip) - 1);
  Shell_NotifyIconW(action, &data);
}

std::optional<LRESULT> TrayIcon::on_message(UINT message, LPARAM lparam) {
  if (message == taskbar_created_) {
    notify(NIM_DELETE);  // a change of scale announces the taskbar too, with the icon still in it
    notify(NIM_ADD);
    return 0;
  }
  if (message == WM_CLOSE) return 0;
  if (message != mouse_message) return std::nullopt;
  if (lparam == WM_LBUTTONUP) report_click(MouseButton::Left);
  if (lparam == WM_MBUTTONUP) report_click(MouseButton::Middle);
  if (lparam == WM_RBUTTONUP) report_click(MouseButton::Right);
  return 0;
}

void TrayIcon::report_click(MouseButton button) {
  POINT pointer{};
  GetCursorPos(&pointer);
  loop_.post([on_click = options_.on_click, button, pointer] {
    if (on_click) on_click(button, {pointer.x, pointer.y});
  });
}

}  // namespace orvane::webview2
