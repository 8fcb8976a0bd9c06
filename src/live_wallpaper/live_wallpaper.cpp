/*
 * Changes the wallpaper under one lock, which spans the stored settings, the window and the
 * broadcast of the new status. turn_on, save_and_apply and announce_status run with that lock
 * already held and must not take it again, as std::mutex is not recursive. Settings are saved
 * before the window is touched, so when the window fails the new settings stay stored and no
 * status is broadcast.
 */
#include "live_wallpaper/live_wallpaper.h"

#include <cmath>

#include "base/text.h"
#include "live_wallpaper/cache.h"
#include "live_wallpaper/custom_videos.h"
#include "platform/file_system.h"
#include "shell/shell.h"

namespace orvane {

void LiveWallpaper::start_with_application() {
  const LiveWallpaperConfig config = load_live_wallpaper_config(db_);
  if (!config.auto_start) {
    window_.detach();  // or the watchdog would start it after all
  } else if (!is_blank(config.video_path) && path_exists(path_from_text(config.video_path))) {
    ignore(window_.apply(config));
  }
}

// Takes no lock, because announce_status calls it with the lock held. Its parts are read one after
// another and may stem from slightly different moments.
LiveWallpaperStatus LiveWallpaper::status() {
  const WallpaperState state = window_.state();
  const std::vector<Path> videos = list_cached_videos(db_);
  double bytes = 0;
  // A file that vanishes after the listing counts as 0 bytes. The sum is rounded to one decimal
  // below: 13,000,000 bytes are 12.398 MB and show as 12.4.
  for (const Path& video : videos) bytes += static_cast<double>(size_of_file(video).value_or(0));
  return {.config = load_live_wallpaper_config(db_),
          .window_active = window_.exists(),
          .effective_paused = state.pause.paused,
          .pause_reason = state.pause.reason,
          .desktop_layer = state.desktop_layer,
          .cache_size_mb = std::round(bytes / (1024 * 1024) * 10) / 10,
          .downloaded_count = videos.size()};
}

Result<LiveWallpaperStatus> LiveWallpaper::play(const PlayableWallpaper& video) {
  const std::lock_guard held(changing_);
  return turn_on(load_live_wallpaper_config(db_), video);
}

Result<LiveWallpaperStatus> LiveWallpaper::switch_to_next() {
  const std::lock_guard held(changing_);
  const std::vector<PlayableWallpaper> playable = list_playable_wallpapers(db_);
  if (playable.empty()) {
    return fail("Chưa có video nền động nào được tải về trên máy. Hãy tải ít nhất 1 video trong Kho Hình nền Động.");
  }
  const LiveWallpaperConfig config = load_live_wallpaper_config(db_);
  return turn_on(config, wallpaper_after(playable, config.active_id));
}

Result<LiveWallpaperStatus> LiveWallpaper::update_config(LiveWallpaperConfig config) {
  const std::lock_guard held(changing_);
  // Bounds only the playback options; the interval and the schedule mode are repaired at the next
  // load.
  bound_playback_options(config);
  return save_and_apply(config);
}

Result<LiveWallpaperStatus> LiveWallpaper::set_paused(std::optional<bool> paused) {
  const std::lock_guard held(changing_);
  LiveWallpaperConfig config = load_live_wallpaper_config(db_);
  config.manual_paused = paused.value_or(!config.manual_paused);
  TRY(save_live_wallpaper_config(db_, config));
  // Speaks of the pause by hand alone, so its reason is either "manual" or empty. The window is
  // not applied again for this.
  shell_.broadcast("live-wallpaper-pause",
                   LiveWallpaperPause{config.manual_paused, config.manual_paused ? "manual" : ""});
  return announce_status();
}

Result<LiveWallpaperStatus> LiveWallpaper::stop() {
  const std::lock_guard held(changing_);
  LiveWallpaperConfig config = load_live_wallpaper_config(db_);
  // The active video stays in the settings, and clearing the pause keeps it from carrying over to
  // the next start.
  config.enabled = config.manual_paused = false;
  return save_and_apply(config);
}

Result<LiveWallpaperStatus> LiveWallpaper::delete_video(const std::string& id) {
  const std::lock_guard held(changing_);
  LiveWallpaperConfig config = load_live_wallpaper_config(db_);
  // The window has to let go of the video before its file is deleted. If saving fails, the
  // function returns with the window still playing and the file untouched.
  if (config.enabled && config.active_id == id) {
    config.enabled = false;
    set_active_video(config, {});
    TRY(save_live_wallpaper_config(db_, config));
    window_.detach();
  }
  TRY(delete_cached_wallpaper(db_, id));
  return announce_status();
}

// The other settings, such as volume and fit, pass through from the given configuration.
Result<LiveWallpaperStatus> LiveWallpaper::turn_on(LiveWallpaperConfig config, const PlayableWallpaper& video) {
  config.enabled = true;
  config.manual_paused = false;
  set_active_video(config, video);
  return save_and_apply(config);
}

Result<LiveWallpaperStatus> LiveWallpaper::save_and_apply(const LiveWallpaperConfig& config) {
  TRY(save_live_wallpaper_config(db_, config));
  TRY(window_.apply(config));
  return announce_status();
}

LiveWallpaperStatus LiveWallpaper::announce_status() {
  const LiveWallpaperStatus current = status();
  shell_.broadcast("live-wallpaper-status-changed", current);
  return current;
}

}  // namespace orvane
