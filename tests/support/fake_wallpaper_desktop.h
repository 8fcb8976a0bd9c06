#pragma once

#include <vector>

#include "platform/wallpaper_desktop.h"

namespace orvane {

// Touches nothing. Tests set what it answers and look at what it was asked.
struct FakeWallpaperDesktop final : WallpaperDesktop {
  Rect primary_screen{0, 0, 1920, 1080};
  Rect virtual_screen{-1280, 0, 3200, 1080};
  Result<std::string> layer = "win11-progman";
  std::optional<ForegroundWindow> foreground;
  bool on_battery = false;
  std::optional<Path> packages;

  // What the embedded window covers. Reset it to play a restart of the desktop.
  std::optional<Rect> covered;
  NativeWindow destroyed = 0;
  int restorations = 0;
  std::vector<Path> still_wallpapers;

  Rect screen_rect(bool all_monitors) override { return all_monitors ? virtual_screen : primary_screen; }
  Result<std::string> embed_in_desktop(NativeWindow, Rect rect) override {
    if (layer) covered = rect;
    return layer;
  }
  bool is_destroyed(NativeWindow window) override { return window == destroyed; }
  bool is_embedded(NativeWindow) override { return covered.has_value(); }
  void remove_from_desktop(NativeWindow) override { covered.reset(); }
  void restore_still_wallpaper() override { ++restorations; }
  std::optional<ForegroundWindow> foreign_foreground_window() override { return foreground; }

  bool is_on_battery() override { return on_battery; }
  Result<void> set_desktop_wallpaper(const Path& image) override {
    still_wallpapers.push_back(image);
    return {};
  }
  std::optional<Path> app_packages_folder() override { return packages; }
};

}  // namespace orvane
