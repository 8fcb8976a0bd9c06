#pragma once

#include "windows_mgr/window_manager.h"

namespace orvane {

// Opens the quick menu above the click (physical pixels), or hides it when it is open. Forced, it always opens.
void toggle_tray_menu(WindowManager& windows, std::optional<Point> click, bool dark, bool force);

}  // namespace orvane
