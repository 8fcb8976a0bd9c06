#include "shell/webview2/frame.h"

#include <dwmapi.h>
#include <shellapi.h>

#include "shell/webview2/monitors.h"

namespace orvane::webview2 {
namespace {

// Sent by the theme engine to draw the caption and the border; they have no names in the system's headers.
constexpr UINT draw_themed_caption = 0xAE;
constexpr UINT draw_themed_frame = 0xAF;

bool is_composited() {
  BOOL enabled = FALSE;
  return SUCCEEDED(DwmIsCompositionEnabled(&enabled)) && enabled;
}

// A window that covers the whole monitor counts as full-screen, and a hidden taskbar would never slide out.
void leave_room_for_hidden_taskbar(RECT& area) {
  APPBARDATA taskbar{.cbSize = sizeof taskbar};
  if (!(SHAppBarMessage(ABM_GETSTATE, &taskbar) & ABS_AUTOHIDE) || !SHAppBarMessage(ABM_GETTASKBARPOS, &taskbar))
    return;
  switch (taskbar.uEdge) {
    case ABE_LEFT: ++area.left; break;
    case ABE_TOP: ++area.top; break;
    case ABE_RIGHT: --area.right; break;
    default: --area.bottom;
  }
}

// Windows pushes a maximised window's border out over the monitor's edges, and with it the edges of our page.
RECT maximized_client_area(const RECT& window) {
  const Monitor monitor = monitor_of(to_rect(window));
  RECT area = to_native(monitor.work_area);
  if (monitor.work_area == monitor.bounds) leave_room_for_hidden_taskbar(area);
  return IntersectRect(&area, &area, &window) ? area : window;
}

}  // namespace

DWORD style_of(const WindowOptions& options) {
  // A transparent window must also be cleared underneath the web view, since that shows through.
  const DWORD clipping = WS_CLIPSIBLINGS | (options.transparent ? 0 : WS_CLIPCHILDREN);
  const DWORD style = clipping | WS_SYSMENU | (options.resizable ? WS_THICKFRAME : 0);
  // Without a maximise box, a note dragged to the screen's edge does not snap there.
  if (options.skip_taskbar && !options.decorated) return style | WS_POPUP;
  // Even a caption that is never drawn brings the animations, and keeps a maximised window off the taskbar.
  return style | WS_CAPTION | WS_MINIMIZEBOX | (options.resizable ? WS_MAXIMIZEBOX : 0);
}

DWORD extended_style_of(const WindowOptions& options) {
  return (options.skip_taskbar ? WS_EX_TOOLWINDOW : WS_EX_APPWINDOW) | (options.always_on_top ? WS_EX_TOPMOST : 0);
}

void make_transparent(HWND window) {
  // Blurring an empty region blurs nothing, but makes the window's alpha count.
  const DWM_BLURBEHIND blur{DWM_BB_ENABLE | DWM_BB_BLURREGION, TRUE, CreateRectRgn(0, 0, -1, -1), FALSE};
  DwmEnableBlurBehindWindow(window, &blur);
  DeleteObject(blur.hRgnBlur);
}

std::optional<LRESULT> suppress_frame(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_NCCALCSIZE: {
      // Both forms of the parameter start with the window's rectangle, which becomes the client area.
      RECT& area = *reinterpret_cast<RECT*>(lparam);
      if (IsZoomed(window)) area = maximized_client_area(area);
      return 0;
    }
    case WM_NCHITTEST: return HTCLIENT;
    // -1 keeps the default handling from repainting the border.
    case WM_NCACTIVATE: return DefWindowProcW(window, message, wparam, -1);
    case WM_NCPAINT: return is_composited() ? std::nullopt : std::optional<LRESULT>(0);
    case draw_themed_caption:
    case draw_themed_frame: return 0;
    default: return std::nullopt;
  }
}

void follow_pointer(HWND window, WPARAM hit_area) {
  // The page's request takes a moment. After a quick click the window would stick to the pointer.
  const int primary_button = GetSystemMetrics(SM_SWAPBUTTON) ? VK_RBUTTON : VK_LBUTTON;
  POINT pointer;
  if (GetAsyncKeyState(primary_button) >= 0 || !GetCursorPos(&pointer)) return;
  ReleaseCapture();
  // After a press on a caption, Windows serves no other message until the pointer moves or half a second has passed.
  if (hit_area == HTCAPTION) PostMessageW(window, WM_MOUSEMOVE, 0, 0);
  DefWindowProcW(window, WM_NCLBUTTONDOWN, hit_area, MAKELPARAM(pointer.x, pointer.y));
}

WPARAM hit_area_of(Edge edge) {
  switch (edge) {
    case Edge::North: return HTTOP;
    case Edge::NorthEast: return HTTOPRIGHT;
    case Edge::East: return HTRIGHT;
    case Edge::SouthEast: return HTBOTTOMRIGHT;
    case Edge::South: return HTBOTTOM;
    case Edge::SouthWest: return HTBOTTOMLEFT;
    case Edge::West: return HTLEFT;
    case Edge::NorthWest: return HTTOPLEFT;
  }
  return HTNOWHERE;
}

}  // namespace orvane::webview2
