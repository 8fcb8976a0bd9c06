#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "base/result.h"

namespace orvane::webview2 {

// The program's icon resource, at the size that the two system metrics give. Null when there is none.
HICON application_icon(int width_metric, int height_metric);

// Owns an HWND and hands its messages to a function.
class Win32Window {
 public:
  // Without a result the message gets the default handling. That may run a modal loop, in which the window's owner
  // can be destroyed, so nothing follows it.
  using Handler = std::function<std::optional<LRESULT>(UINT message, WPARAM, LPARAM)>;

  // The defaults give a window that is never seen but, unlike a message-only one, hears the system's broadcasts.
  struct Options {
    const wchar_t* class_name = nullptr;
    std::wstring title;
    DWORD style = WS_POPUP;
    DWORD extended_style = WS_EX_TOOLWINDOW;
    RECT bounds{};
  };

  Win32Window() = default;
  Win32Window(const Win32Window&) = delete;
  // The handler hears nothing of this.
  ~Win32Window();

  Result<void> create(const Options& options, Handler handler);
  // Null once the window is gone.
  HWND handle() const { return handle_; }

 private:
  static LRESULT CALLBACK procedure(HWND handle, UINT message, WPARAM wparam, LPARAM lparam);

  HWND handle_ = nullptr;
  std::shared_ptr<Handler> handler_;
};

}  // namespace orvane::webview2
