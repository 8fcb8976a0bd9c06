/*
 * Gathers the videos that can be played from this computer and picks among them, either the next
 * in line or one that suits the hour. The list is built afresh on each call: built-in titles
 * first, then other cached files, then the user's own videos. That order is also the one in which
 * switching steps through them. The chosen video is then copied into the settings by
 * set_active_video.
 */
#include "live_wallpaper/playable.h"

#include <algorithm>
#include <span>

#include "live_wallpaper/builtin_catalog.h"
#include "live_wallpaper/cache.h"
#include "live_wallpaper/checks.h"
#include "live_wallpaper/custom_videos.h"

namespace orvane {
namespace {

// Each in order of preference.
constexpr std::string_view morning_ids[] = {"morning-meadow", "cloud-sea-sunrise", "dalat-pine-mist", "sakura-breeze",
                                            "emerald-waterfall"};
constexpr std::string_view afternoon_ids[] = {"halong-sunset", "halong-emerald", "phuquoc-ocean", "sunset-sailboat",
                                              "autumn-maple"};
constexpr std::string_view night_ids[] = {"arctic-aurora",    "deep-nebula-cosmos", "rain-glass-mountain",
                                          "lofi-rain-window", "deep-sea-medusa",    "dark-ocean-waves"};

// Night runs across midnight, so it is tested first: 18 to 4 is night, 5 to 11 morning and 12 to
// 17 afternoon.
std::span<const std::string_view> day_cycle_ids(int hour) {
  if (hour < 5 || hour >= 18) return night_ids;
  return hour < 12 ? morning_ids : afternoon_ids;
}

auto find_video(const std::vector<PlayableWallpaper>& playable, std::string_view id) {
  return std::ranges::find(playable, id, &PlayableWallpaper::id);
}

}  // namespace

std::vector<PlayableWallpaper> list_playable_wallpapers(Database& db) {
  std::vector<PlayableWallpaper> playable;
  for (const LiveWallpaperCatalogItem& item : builtin_wallpaper_catalog()) {
    if (const auto file = cached_video_path(db, item.id)) {
      playable.push_back({item.id, item.title, path_text(*file), cached_video_url(*file)});
    }
  }
  for (const Path& file : list_cached_videos(db)) {
    // Comparing with the validated text also skips a name that is valid only once trimmed. The
    // search then leaves out files that the built-in titles have already brought in.
    const std::string id = path_text(file.stem());
    // The scheme serves no file whose name is not an id, so such a video would leave the screen black.
    if (validate_wallpaper_id(id) != id || find_video(playable, id) != playable.end()) continue;
    // Nothing but the file is known of such a video, so its id serves as the title.
    playable.push_back({id, id, path_text(file), cached_video_url(file)});
  }
  for (const LiveWallpaperCatalogItem& item : list_custom_wallpaper_items(db)) {
    playable.push_back({item.id, item.title, item.local_path, item.stream_url});
  }
  return playable;
}

const PlayableWallpaper& wallpaper_after(const std::vector<PlayableWallpaper>& playable, std::string_view id) {
  const auto active = find_video(playable, id);
  // The list must not be empty, and it must outlive the answer, which refers into it. With A, B
  // and C, B leads to C, while C or an unknown id leads back to A.
  return playable.end() - active > 1 ? active[1] : playable.front();
}

std::optional<PlayableWallpaper> wallpaper_for_hour(const std::vector<PlayableWallpaper>& playable, int hour) {
  // The first id that is present wins, whatever its place in the list. Videos outside these fixed
  // ids are not considered, so the answer can be empty although something is playable.
  for (const std::string_view id : day_cycle_ids(hour)) {
    if (const auto video = find_video(playable, id); video != playable.end()) return *video;
  }
  return std::nullopt;
}

// An empty video clears all four fields, which is how deleting the active one resets them.
void set_active_video(LiveWallpaperConfig& config, const PlayableWallpaper& video) {
  config.active_id = video.id;
  config.active_title = video.title;
  config.video_path = video.video_path;
  config.stream_url = video.stream_url;
}

}  // namespace orvane
