#pragma once

#include "windows_mgr/window_manager.h"

namespace orvane {

// A window-event handler that stores where the user leaves a window: at most every 120 ms during a drag, and once
// more at its end. A place far off screen or a size below `smallest`, as of a minimised window, is never stored.
std::function<void(WindowEvent)> geometry_recorder(WindowManager& windows, std::string label, Size smallest,
                                                   std::function<void(Rect logical)> store);

}  // namespace orvane
