#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/files.h"
#include "base/geometry.h"
#include "base/result.h"
#include "platform/native_window.h"

namespace orvane {

struct ForegroundWindow {
  Rect bounds;
  // Of the monitor that shows most of the window. Missing when either rectangle could not be read.
  std::optional<Rect> monitor;
  bool maximized = false;
};

// What the wallpapers need of the desktop. Rectangles are in physical pixels.
class WallpaperDesktop {
 public:
  virtual ~WallpaperDesktop() = default;

  // These are called on the event-loop thread only.

  virtual Rect screen_rect(bool all_monitors) = 0;
  // Puts one of our windows behind the desktop's icons, and answers the name of the layer that it went into.
  virtual Result<std::string> embed_in_desktop(NativeWindow window, Rect rect) = 0;
  // When Explorer ends, it takes the windows in its desktop with it.
  virtual bool is_destroyed(NativeWindow window) = 0;
  // False once the window has lost that place, as it does when the desktop is rebuilt.
  virtual bool is_embedded(NativeWindow window) = 0;
  virtual void remove_from_desktop(NativeWindow window) = 0;
  virtual void restore_still_wallpaper() = 0;
  // Nothing unless the user is working in a visible window of another application.
  virtual std::optional<ForegroundWindow> foreign_foreground_window() = 0;

  // These are safe from any thread.

  virtual bool is_on_battery() = 0;
  virtual Result<void> set_desktop_wallpaper(const Path& image) = 0;
  // Where the system's own apps keep their data, the Spotlight pictures among it.
  virtual std::optional<Path> app_packages_folder() = 0;
};

std::unique_ptr<WallpaperDesktop> make_system_wallpaper_desktop();

}  // namespace orvane
