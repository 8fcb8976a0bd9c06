#pragma once

#include "shell/webview2/event_loop.h"

namespace orvane::webview2 {

// The application's icon in the notification area.
class TrayIcon {
 public:
  TrayIcon(EventLoop& loop, TrayOptions options) : loop_(loop), options_(std::move(options)) {}
  ~TrayIcon();

  Result<void> open();

 private:
  std::optional<LRESULT> on_message(UINT message, LPARAM lparam);
  void notify(DWORD action);
  void report_click(MouseButton button);

  EventLoop& loop_;
  TrayOptions options_;
  HICON icon_ = application_icon(SM_CXSMICON, SM_CYSMICON);
  UINT taskbar_created_ = RegisterWindowMessageW(L"TaskbarCreated");
  Win32Window window_;
};

}  // namespace orvane::webview2
