/*
 * Offers the one decision on whether the wallpaper should pause, together with its reason.
 */
#pragma once

#include "live_wallpaper/status.h"
#include "platform/wallpaper_desktop.h"

namespace orvane {

LiveWallpaperPause decide_pause(const LiveWallpaperConfig& config, bool on_battery,
                                const std::optional<ForegroundWindow>& foreground);

}  // namespace orvane
