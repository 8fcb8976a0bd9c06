/*
 * Keeps the wallpaper settings as one JSON text under a single key, and repairs them on each load
 * rather than on saving.
 */
#include "live_wallpaper/config.h"

#include <algorithm>

#include "base/addresses.h"
#include "base/text.h"
#include "db/database.h"
#include "json/json.h"

namespace orvane {
namespace {

constexpr std::string_view config_key = "live_wallpaper_config";

}  // namespace

LiveWallpaperConfig default_live_wallpaper_config() {
  return {.catalog_url = std::string(addresses::wallpaper_catalog)};
}

// The unsigned values need no lower bound where 0 is allowed. A brightness of 30 becomes 50, and a
// blur of 12 becomes 10.
void bound_playback_options(LiveWallpaperConfig& config) {
  config.volume = std::clamp(config.volume, 0.0F, 1.0F);
  config.playback_rate = std::clamp(config.playback_rate, 0.25F, 2.0F);
  config.brightness = std::clamp(config.brightness, 50U, 125U);
  config.blur_px = std::min(config.blur_px, 10U);
  config.dim_opacity = std::min(config.dim_opacity, 55U);
}

LiveWallpaperConfig load_live_wallpaper_config(Database& db) {
  // The first value_or absorbs a failed read and the second a missing key, so both reach the
  // parser as empty text and end as the defaults.
  const std::string stored = db.kv_get(config_key).value_or(std::nullopt).value_or("");
  auto config = json::from_text<LiveWallpaperConfig>(stored).value_or(default_live_wallpaper_config());
  bound_playback_options(config);
  // An interval of 0 loads as 1, and one of 5000 as 1440.
  config.playlist_interval_min = std::clamp(config.playlist_interval_min, 1U, 1440U);
  if (config.schedule_mode != "playlist" && config.schedule_mode != "day_cycle") config.schedule_mode = "single";
  if (is_blank(config.catalog_url)) config.catalog_url = addresses::wallpaper_catalog;
  return config;
}

Result<void> save_live_wallpaper_config(Database& db, const LiveWallpaperConfig& config) {
  return db.kv_set(config_key, json::to_text(config));
}

}  // namespace orvane
