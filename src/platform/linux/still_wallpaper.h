#pragma once

#include "base/files.h"

namespace orvane {

// Through the tool of the desktop that $XDG_CURRENT_DESKTOP names, or through feh under a plain window manager.
Result<void> set_still_wallpaper(const Path& image);

}  // namespace orvane
