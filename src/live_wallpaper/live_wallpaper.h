#pragma once

#include <chrono>
#include <mutex>

#include "base/clock.h"
#include "live_wallpaper/playable.h"
#include "live_wallpaper/wallpaper_window.h"

namespace orvane {

// The live wallpaper as a whole: every change of the stored configuration, with what follows for the window.
class LiveWallpaper {
 public:
  using Tick = std::chrono::steady_clock::time_point;
  static constexpr std::chrono::milliseconds watch_period{500};

  LiveWallpaper(Database& db, Shell& shell, WallpaperDesktop& desktop, const Clock& clock, const StopSignal& quitting)
      : db_(db), shell_(shell), clock_(clock), window_(shell, desktop, quitting) {}

  // These three are safe on the event-loop thread.
  void start_with_application();
  void detach() { window_.detach(); }
  LiveWallpaperStatus status();

  // The rest wait for the event loop while they hold the lock, so they must never run on it.
  // Each broadcasts the status that it answers.
  Result<LiveWallpaperStatus> play(const PlayableWallpaper& video);
  Result<LiveWallpaperStatus> switch_to_next();
  Result<LiveWallpaperStatus> update_config(LiveWallpaperConfig config);
  // Nothing stands for the opposite of what is stored.
  Result<LiveWallpaperStatus> set_paused(std::optional<bool> paused);
  Result<LiveWallpaperStatus> stop();
  Result<LiveWallpaperStatus> delete_video(const std::string& id);

  // One round of the watchdog: keeps the window up and embedded, and follows the schedule and the pause rules.
  void watch(Tick now);

 private:
  Result<LiveWallpaperStatus> turn_on(LiveWallpaperConfig config, const PlayableWallpaper& video);
  Result<LiveWallpaperStatus> save_and_apply(const LiveWallpaperConfig& config);
  LiveWallpaperStatus announce_status();

  void revive_window(const LiveWallpaperConfig& config, Tick now);
  void follow_playlist(LiveWallpaperConfig config, Tick now);
  void follow_day_cycle(LiveWallpaperConfig config, Tick now);

  Database& db_;
  Shell& shell_;
  const Clock& clock_;
  WallpaperWindow window_;

  // Held from loading the configuration until the window matches it, so that no change undoes another.
  std::mutex changing_;
  std::optional<Tick> last_revival_;
  std::optional<Tick> playlist_since_;
  std::optional<Tick> day_cycle_since_;
};

}  // namespace orvane
