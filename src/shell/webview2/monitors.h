#pragma once

#include <windows.h>

#include <vector>

#include "shell/backend.h"

namespace orvane::webview2 {

inline Rect to_rect(const RECT& rect) {
  return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

inline RECT to_native(const Rect& rect) {
  return {rect.x, rect.y, rect.right(), rect.bottom()};
}

// Never empty; the primary monitor comes first.
std::vector<Monitor> list_monitors();
// The one that holds most of the rectangle, which also gives a window there its scale.
Monitor monitor_of(const Rect& physical);
double scale_factor_of(HWND window);
// Those of the monitor that the window is on, as scale_factor_of finds it.
Point logical_origin_of(HWND window);

}  // namespace orvane::webview2
