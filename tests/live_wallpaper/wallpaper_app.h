#pragma once

#include <gmock/gmock.h>

#include "app_support/test_app.h"
#include "live_wallpaper/catalog_item.h"

namespace orvane {

using Items = std::vector<LiveWallpaperCatalogItem>;

// Passes for an MP4 file, and has no two equal neighbouring stretches.
inline std::string video_bytes(std::size_t size) {
  std::string bytes = "....ftypisom";
  while (bytes.size() < size) bytes += std::to_string(bytes.size());
  return bytes.substr(0, size);
}

class WallpaperApp : public TestApp {
 public:
  using TestApp::TestApp;

  Path cache(std::string_view file_name, std::size_t size = 20'000) {
    return folder.write(fmt::format("data/live_wallpapers/{}", file_name), video_bytes(size));
  }

  LiveWallpaperCatalogItem add_own(std::string_view file_name, std::size_t size = 100) {
    const std::string path = path_text(folder.write(file_name, video_bytes(size)));
    return call_for<Items>("add_dropped_live_wallpapers", {{"paths", {path}}}).at(0);
  }

  Items catalog() { return call_for<Items>("get_live_wallpaper_catalog"); }
  LiveWallpaperStatus status() { return call_for<LiveWallpaperStatus>("get_live_wallpaper_status"); }
  LiveWallpaperStatus apply(const std::string& id) {
    return call_for<LiveWallpaperStatus>("apply_live_wallpaper", {{"id", id}});
  }

  // Sends the stored configuration back with these members changed, as a page does.
  LiveWallpaperStatus configure(const json::Value& changes) {
    json::Value config = json::to_value(status().config);
    config.update(changes);
    return call_for<LiveWallpaperStatus>("update_live_wallpaper_config", {{"config", config}});
  }
};

}  // namespace orvane
