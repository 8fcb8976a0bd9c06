#include "live_wallpaper/wallpaper_window.h"

#include <utility>

#include "base/text.h"
#include "live_wallpaper/pause_rules.h"
#include "shell/shell.h"
#include "windows_mgr/window_manager.h"

namespace orvane {
namespace {

const std::string label = "live_wallpaper";

Rect desktop_rect(WallpaperDesktop& desktop, const LiveWallpaperConfig& config) {
  const Rect screen = desktop.screen_rect(config.covers_all_monitors());
  return {screen.x, screen.y, std::max(screen.width, 640), std::max(screen.height, 480)};
}

}  // namespace

Result<void> WallpaperWindow::apply(const LiveWallpaperConfig& config) {
  if (!config.enabled || is_blank(config.stream_url)) {
    detach();
    return {};
  }
  Result<void> outcome;
  // As one task of the loop, so that quitting cannot come between the steps and leave the desktop covered.
  shell_.on_loop([&] {
    if (quitting_.raised()) return;
    detached_ = false;
    forget_if_destroyed();
    const Rect rect = desktop_rect(desktop_, config);
    if (!shell_.with_window(label, [&](Window& window) { ignore(embed(window, rect)); })) outcome = create(rect);
  });
  if (outcome) shell_.broadcast("live-wallpaper-config", config);
  return outcome;
}

// The shell would keep the label of a window that the system has destroyed, and no new one could be made.
void WallpaperWindow::forget_if_destroyed() {
  shell_.with_window(label, [this](Window& window) {
    destroyed_ = desktop_.is_destroyed(window.native_handle());
    if (destroyed_) shell_.close_window(label);
  });
}

// A window that cannot be embedded stays, hidden, until the watchdog finds a desktop for it.
Result<void> WallpaperWindow::create(Rect rect) {
  WindowOptions options =
      page_window("Orvane Pro — Live Wallpaper", "live-wallpaper", {-9999, 0, rect.width, rect.height});
  options.label = label;
  options.visible = options.focused = options.resizable = options.transparent = false;
  options.wallpaper = true;
  options.allows_close = [this] { return detached_ || destroyed_ || quitting_.raised(); };
  Result<void> outcome = shell_.create_window(std::move(options));
  if (!outcome) return fail("Không thể tạo cửa sổ hình nền động: {}", outcome.error());
  shell_.with_window(label, [&](Window& window) { outcome = embed(window, rect); });
  return outcome;
}

Result<void> WallpaperWindow::embed(Window& window, Rect rect) {
  covered_ = rect;
  const std::string layer = TRY(desktop_.embed_in_desktop(window.native_handle(), rect));
  window.show();
  state_.lock_even_if_poisoned()->desktop_layer = layer;
  return {};
}

void WallpaperWindow::detach() {
  detached_ = true;
  shell_.with_window(label, [this](Window& window) {
    desktop_.remove_from_desktop(window.native_handle());
    shell_.close_window(label);
    desktop_.restore_still_wallpaper();
  });
  *state_.lock_even_if_poisoned() = {};
}

void WallpaperWindow::keep_embedded(const LiveWallpaperConfig& config) {
  forget_if_destroyed();
  shell_.with_window(label, [&](Window& window) {
    if (detached_) return;
    const Rect rect = desktop_rect(desktop_, config);
    if (rect != covered_ || !desktop_.is_embedded(window.native_handle())) ignore(embed(window, rect));
  });
}

void WallpaperWindow::follow_pause_rules(const LiveWallpaperConfig& config) {
  std::optional<ForegroundWindow> foreground;
  shell_.on_loop([&] { foreground = desktop_.foreign_foreground_window(); });
  const LiveWallpaperPause pause = decide_pause(config, desktop_.is_on_battery(), foreground);
  const bool changed = std::exchange(state_.lock_even_if_poisoned()->pause, pause) != pause;
  if (changed) shell_.broadcast("live-wallpaper-pause", pause);
}

bool WallpaperWindow::exists() const {
  return shell_.has_window(label);
}

}  // namespace orvane
