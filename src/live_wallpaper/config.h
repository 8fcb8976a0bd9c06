/*
 * Holds the settings of the live wallpaper, which are stored, loaded and replaced as one record.
 * The active video is kept as a copy of its details, so the window can be given it without a
 * search in the catalogue. The type itself enforces no ranges: loading bounds the values, and code
 * that takes settings from elsewhere has to call bound_playback_options before it uses them.
 */
#pragma once

#include <cstdint>
#include <string>

#include "base/result.h"
#include "json/float_codec.h"
#include "json/record.h"

namespace orvane {

class Database;

struct LiveWallpaperConfig {
  bool enabled = false;
  // This and the next three fields describe one video. set_active_video writes them together, and
  // all four are empty once the active video has been deleted.
  std::string active_id;
  std::string active_title;
  std::string video_path;
  std::string stream_url;
  float volume = 0;
  float playback_rate = 1;
  std::string fit_mode = "cover";
  std::uint32_t brightness = 100;
  std::uint32_t blur_px = 0;
  std::uint32_t dim_opacity = 0;
  std::string monitor_mode = "primary";
  bool pause_on_fullscreen = true;
  bool pause_on_maximized = false;
  bool pause_on_battery = true;
  // Stored with the rest, so a pause by hand outlives a restart. Turning a video on or stopping
  // the wallpaper clears it.
  bool manual_paused = false;
  bool auto_start = true;
  // A blank address is replaced by the built-in one on loading.
  std::string catalog_url;
  std::string schedule_mode = "single";
  std::uint32_t playlist_interval_min = 30;

  bool covers_all_monitors() const { return monitor_mode == "all"; }
};

// Stored settings are read by these names, so renaming one cuts it off from what was saved before.
template <>
inline constexpr auto json::form<LiveWallpaperConfig> = json::record(
    "LiveWallpaperConfig", json::field<&LiveWallpaperConfig::enabled>("enabled"),
    json::field<&LiveWallpaperConfig::active_id>("active_id"),
    json::field<&LiveWallpaperConfig::active_title>("active_title"),
    json::field<&LiveWallpaperConfig::video_path>("video_path"),
    json::field<&LiveWallpaperConfig::stream_url>("stream_url"), json::field<&LiveWallpaperConfig::volume>("volume"),
    json::field<&LiveWallpaperConfig::playback_rate>("playback_rate"),
    json::field<&LiveWallpaperConfig::fit_mode>("fit_mode"),
    json::field<&LiveWallpaperConfig::brightness>("brightness"), json::field<&LiveWallpaperConfig::blur_px>("blur_px"),
    json::field<&LiveWallpaperConfig::dim_opacity>("dim_opacity"),
    json::field<&LiveWallpaperConfig::monitor_mode>("monitor_mode"),
    json::field<&LiveWallpaperConfig::pause_on_fullscreen>("pause_on_fullscreen"),
    json::field<&LiveWallpaperConfig::pause_on_maximized>("pause_on_maximized"),
    json::field<&LiveWallpaperConfig::pause_on_battery>("pause_on_battery"),
    json::field<&LiveWallpaperConfig::manual_paused>("manual_paused"),
    json::field<&LiveWallpaperConfig::auto_start>("auto_start"),
    json::field<&LiveWallpaperConfig::catalog_url>("catalog_url"),
    json::field<&LiveWallpaperConfig::schedule_mode>("schedule_mode").or_default(),
    json::field<&LiveWallpaperConfig::playlist_interval_min>("playlist_interval_min").or_default());

LiveWallpaperConfig default_live_wallpaper_config();
// Brings volume, speed, brightness, blur and dimming into their ranges.
void bound_playback_options(LiveWallpaperConfig& config);

// Repairs what it reads; whatever cannot be read gives the defaults.
LiveWallpaperConfig load_live_wallpaper_config(Database& db);
// Writes the values as they are given, without bounding them.
Result<void> save_live_wallpaper_config(Database& db, const LiveWallpaperConfig& config);

}  // namespace orvane
