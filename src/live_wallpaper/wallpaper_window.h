#pragma once

#include <atomic>

#include "base/guarded.h"
#include "base/stop_signal.h"
#include "live_wallpaper/status.h"
#include "platform/wallpaper_desktop.h"

namespace orvane {

class Shell;
class Window;

struct WallpaperState {
  std::string desktop_layer = "inactive";
  LiveWallpaperPause pause;
};

// The window behind the desktop's icons whose page plays the video. Safe from any thread.
class WallpaperWindow {
 public:
  WallpaperWindow(Shell& shell, WallpaperDesktop& desktop, const StopSignal& quitting)
      : shell_(shell), desktop_(desktop), quitting_(quitting) {}

  // Makes, embeds or removes the window as the configuration says, and hands that to its page.
  Result<void> apply(const LiveWallpaperConfig& config);
  // Gives the desktop its still wallpaper back. Nothing but `apply` brings the window up again.
  void detach();

  // Embeds the window again when the desktop has been rebuilt or the screens have changed.
  void keep_embedded(const LiveWallpaperConfig& config);
  void follow_pause_rules(const LiveWallpaperConfig& config);

  // These never wait for the event loop.
  bool exists() const;
  bool is_detached() const { return detached_; }
  WallpaperState state() { return *state_.lock_even_if_poisoned(); }

 private:
  void forget_if_destroyed();
  Result<void> create(Rect rect);
  Result<void> embed(Window& window, Rect rect);

  Shell& shell_;
  WallpaperDesktop& desktop_;
  const StopSignal& quitting_;
  std::atomic<bool> detached_ = false;
  Guarded<WallpaperState> state_;
  // Used on the event-loop thread only.
  Rect covered_;
  bool destroyed_ = false;
};

}  // namespace orvane
