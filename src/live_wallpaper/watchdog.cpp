#include "base/text.h"
#include "live_wallpaper/live_wallpaper.h"
#include "shell/shell.h"

namespace orvane {
namespace {

using namespace std::chrono_literals;

// Starts a timer that is not running, and restarts one that has run out.
bool has_run_out(std::optional<LiveWallpaper::Tick>& since, std::chrono::seconds period, LiveWallpaper::Tick now) {
  const bool run_out = since && now - *since >= period;
  if (run_out || !since) since = now;
  return run_out;
}

}  // namespace

void LiveWallpaper::watch(Tick now) {
  const std::lock_guard held(changing_);
  const LiveWallpaperConfig config = load_live_wallpaper_config(db_);
  const bool running = config.enabled && !window_.is_detached();
  // A playlist always begins with a full interval, or the video that the user has just chosen would be gone at once.
  if (!running || config.schedule_mode != "playlist") playlist_since_.reset();
  if (!day_cycle_since_) day_cycle_since_ = now;
  if (!running) return;
  if (!window_.exists()) return revive_window(config, now);

  window_.keep_embedded(config);
  if (config.schedule_mode == "playlist") follow_playlist(config, now);
  if (config.schedule_mode == "day_cycle") follow_day_cycle(config, now);
  window_.follow_pause_rules(config);
}

void LiveWallpaper::revive_window(const LiveWallpaperConfig& config, Tick now) {
  if (is_blank(config.video_path) || !is_file(path_from_text(config.video_path))) return;
  if (last_revival_ && now - *last_revival_ < 2s) return;
  last_revival_ = now;
  if (window_.apply(config)) announce_status();
}

// Unlike the user's own "next", this leaves a manual pause in place.
void LiveWallpaper::follow_playlist(LiveWallpaperConfig config, Tick now) {
  if (!has_run_out(playlist_since_, std::chrono::minutes(config.playlist_interval_min), now)) return;
  const std::vector<PlayableWallpaper> playable = list_playable_wallpapers(db_);
  if (playable.size() < 2) return;
  set_active_video(config, wallpaper_after(playable, config.active_id));
  ignore(save_and_apply(config));
}

void LiveWallpaper::follow_day_cycle(LiveWallpaperConfig config, Tick now) {
  if (!has_run_out(day_cycle_since_, 30s, now)) return;
  const auto video = wallpaper_for_hour(list_playable_wallpapers(db_), clock_.local_now().hour);
  if (!video || video->id == config.active_id) return;
  set_active_video(config, *video);
  ignore(save_live_wallpaper_config(db_, config));
  shell_.broadcast("live-wallpaper-config", config);
  announce_status();
}

}  // namespace orvane
