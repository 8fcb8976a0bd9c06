/*
 * Opens Google Keep in a decorated window, or brings the existing one forward. The place is worked
 * out only on creation, so a viewer that the user has moved stays where it is.
 */
#include "windows_mgr/keep_viewer.h"

#include "base/addresses.h"
#include "windows_mgr/navigation.h"

namespace orvane {

static WindowOptions viewer_window(Rect place) {
  // Built without page_window, whose navigation rule admits the application's own pages; this one
  // needs the Keep hosts.
  return {.title = "Google Keep — Orvane Pro",
          .page = std::string(addresses::keep_viewer),
          .remote = true,
          .size = place.size(),
          .position = place.position(),
          .decorated = true,
          .transparent = false,
          .skip_taskbar = false,
          .allows_navigation = is_keep_navigation_allowed};
}

Result<void> open_google_keep_viewer_window(WindowManager& windows) {
  const auto create = [&] { return viewer_window(keep_viewer_placement(windows.logical_work_area())); };
  const auto opened = windows.open("google_keep_viewer", bring_forward, create, nullptr);
  if (!opened) return fail("Không thể mở cửa sổ Google Keep: {}", opened.error());
  return {};
}

}  // namespace orvane
