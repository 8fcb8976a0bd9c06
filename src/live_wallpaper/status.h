#pragma once

#include "live_wallpaper/config.h"

namespace orvane {

struct LiveWallpaperPause {
  bool paused = false;
  std::string reason;
  bool operator==(const LiveWallpaperPause&) const = default;
};

template <>
inline constexpr auto json::form<LiveWallpaperPause> = json::record("LiveWallpaperPause",
                                                                    json::field<&LiveWallpaperPause::paused>("paused"),
                                                                    json::field<&LiveWallpaperPause::reason>("reason"));

struct LiveWallpaperStatus {
  LiveWallpaperConfig config;
  bool window_active = false;
  bool effective_paused = false;
  std::string pause_reason;
  std::string desktop_layer;
  double cache_size_mb = 0;
  std::uint64_t downloaded_count = 0;
};

template <>
inline constexpr auto json::form<LiveWallpaperStatus> =
    json::record("LiveWallpaperStatus", json::field<&LiveWallpaperStatus::config>("config"),
                 json::field<&LiveWallpaperStatus::window_active>("window_active"),
                 json::field<&LiveWallpaperStatus::effective_paused>("effective_paused"),
                 json::field<&LiveWallpaperStatus::pause_reason>("pause_reason"),
                 json::field<&LiveWallpaperStatus::desktop_layer>("desktop_layer"),
                 json::field<&LiveWallpaperStatus::cache_size_mb>("cache_size_mb"),
                 json::field<&LiveWallpaperStatus::downloaded_count>("downloaded_count"));

}  // namespace orvane
