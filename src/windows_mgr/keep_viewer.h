/*
 * Shows Google Keep in one window, reporting a failed creation.
 */
#pragma once

#include "windows_mgr/window_manager.h"

namespace orvane {

Result<void> open_google_keep_viewer_window(WindowManager& windows);

}  // namespace orvane
