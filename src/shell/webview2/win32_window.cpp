#include "shell/webview2/win32_window.h"

#include "base/contain.h"

namespace orvane::webview2 {

HICON application_icon(int width_metric, int height_metric) {
  constexpr WORD icon_id = 32512;
  return static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(icon_id), IMAGE_ICON,
                                       GetSystemMetrics(width_metric), GetSystemMetrics(height_metric), 0));
}

Win32Window::~Win32Window() {
  if (!handle_) return;
  SetWindowLongPtrW(handle_, GWLP_USERDATA, 0);
  DestroyWindow(handle_);
}

Result<void> Win32Window::create(const Options& options, Handler handler) {
  static const HICON large_icon = application_icon(SM_CXICON, SM_CYICON);
  static const HICON small_icon = application_icon(SM_CXSMICON, SM_CYSMICON);
  const WNDCLASSEXW window_class{
      .cbSize = sizeof window_class,
      .lpfnWndProc = procedure,
      .hInstance = GetModuleHandleW(nullptr),
      .hIcon = large_icon,
      .hCursor = LoadCursorW(nullptr, IDC_ARROW),
      // GDI's black has alpha 0, so in a transparent window it is clear.
      .hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)),
      .lpszClassName = options.class_name,
      .hIconSm = small_icon,
  };
  RegisterClassExW(&window_class);  // fails harmlessly from the second window on

  handler_ = std::make_shared<Handler>(std::move(handler));
  const RECT& bounds = options.bounds;
  if (!CreateWindowExW(options.extended_style, options.class_name, options.title.c_str(), options.style, bounds.left,
                       bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top, nullptr, nullptr,
                       window_class.hInstance, this)) {
    return fail("failed to create a window (error {})", GetLastError());
  }
  return {};
}

LRESULT CALLBACK Win32Window::procedure(HWND handle, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCCREATE) {
    auto* created = static_cast<Win32Window*>(reinterpret_cast<CREATESTRUCTW*>(lparam)->lpCreateParams);
    created->handle_ = handle;
    SetWindowLongPtrW(handle, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(created));
  }
  std::optional<LRESULT> result;
  if (auto* self = reinterpret_cast<Win32Window*>(GetWindowLongPtrW(handle, GWLP_USERDATA))) {
    if (message == WM_NCDESTROY) self->handle_ = nullptr;
    const auto handler = self->handler_;
    ignore(contain_exceptions([&] { result = (*handler)(message, wparam, lparam); }));
  }
  return result ? *result : DefWindowProcW(handle, message, wparam, lparam);
}

}  // namespace orvane::webview2
