#pragma once

#include <optional>
#include <string>
#include <vector>

#include "live_wallpaper/config.h"

namespace orvane {

// A video that is on this computer.
struct PlayableWallpaper {
  std::string id;
  std::string title;
  std::string video_path;
  std::string stream_url;
};

// Downloads of the built-in catalogue in its order, then other downloads, then the user's own videos.
std::vector<PlayableWallpaper> list_playable_wallpapers(Database& db);

// Wraps around, and starts at the first when the id is not in the list, which must not be empty.
const PlayableWallpaper& wallpaper_after(const std::vector<PlayableWallpaper>& playable, std::string_view id);
std::optional<PlayableWallpaper> wallpaper_for_hour(const std::vector<PlayableWallpaper>& playable, int hour);

void set_active_video(LiveWallpaperConfig& config, const PlayableWallpaper& video);

}  // namespace orvane
