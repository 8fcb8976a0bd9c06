/*
 * Decides from the settings, the power source and the foreground window whether the wallpaper
 * pauses, and answers the first reason that holds.
 */
#include "live_wallpaper/pause_rules.h"

namespace orvane {
namespace {

bool is_fullscreen(const ForegroundWindow& window) {
  // On a 1920 by 1080 monitor at 0,0 a window from 2,2 to 1918,1078 still counts, as does a larger
  // one.
  constexpr int slack = 2;
  if (!window.monitor) return false;
  const Rect& bounds = window.bounds;
  const Rect& monitor = *window.monitor;
  return bounds.x <= monitor.x + slack && bounds.y <= monitor.y + slack && bounds.right() >= monitor.right() - slack &&
         bounds.bottom() >= monitor.bottom() - slack;
}

}  // namespace

LiveWallpaperPause decide_pause(const LiveWallpaperConfig& config, bool on_battery,
                                const std::optional<ForegroundWindow>& foreground) {
  // The order settles which reason is shown: paused by hand while on battery gives "manual".
  if (config.manual_paused) return {true, "manual"};
  if (config.pause_on_battery && on_battery) return {true, "battery"};
  if (config.pause_on_fullscreen && foreground && is_fullscreen(*foreground)) return {true, "fullscreen"};
  if (config.pause_on_maximized && foreground && foreground->maximized) return {true, "maximized"};
  return {};
}

}  // namespace orvane
