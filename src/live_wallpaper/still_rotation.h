#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "base/guarded.h"
#include "platform/desktop.h"
#include "platform/wallpaper_desktop.h"

namespace orvane {

class Database;

// Changes the ordinary desktop wallpaper, taking the pictures of a folder or of Windows Spotlight in turn.
class StillRotation {
 public:
  using Tick = std::chrono::steady_clock::time_point;
  static constexpr std::chrono::seconds check_period{30};

  StillRotation(Database& db, Desktop& desktop, WallpaperDesktop& wallpaper_desktop)
      : db_(db), desktop_(desktop), wallpaper_desktop_(wallpaper_desktop) {}

  // One step at once; a blank folder stands for Spotlight. Answers the path of the picture.
  Result<std::string> next_desktop_wallpaper(const std::string& folder, bool use_spotlight);
  // Takes a step when the settings say that one is due, unless the live wallpaper is on. For one thread only.
  void tick(Tick now);

 private:
  bool supports_spotlight() { return desktop_.windows_env().supports_spotlight; }
  std::vector<Path> spotlight_images();
  Result<std::string> set_next_of(const std::vector<Path>& images);

  Database& db_;
  Desktop& desktop_;
  WallpaperDesktop& wallpaper_desktop_;
  Guarded<std::size_t> next_index_;
  Tick last_change_ = std::chrono::steady_clock::now();
};

}  // namespace orvane
