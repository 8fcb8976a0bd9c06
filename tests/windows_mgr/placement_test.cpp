/*
 * Checks window placement as plain arithmetic, without windows: stored places are brought within
 * reach of the present work areas, physical places are turned into stored ones and back, and
 * popups are set by the edges of the work area. The last test covers which addresses each kind of
 * page may open. Cases are tables of input and expected result, with a rectangle given as x, y,
 * width and height.
 */
#include "windows_mgr/placement.h"

#include <gtest/gtest.h>

#include "support/monitor_layouts.h"
#include "windows_mgr/navigation.h"

namespace orvane {
namespace {

constexpr Rect screen{0, 0, 1920, 1040};

TEST(Placement, KeepsNotesAndWidgetsWithinReach) {
  const WorkAreas two_monitors{screen, {{1920, 0, 1280, 720}}};
  struct Case {
    // One stored place has two results, as notes and widgets have different minimum sizes and
    // margins.
    Rect stored, note, widget;
  };
  // Sizes are raised to at least 220x160 for a note and 120x32 for a widget, and capped by the
  // work area. At the far right a note keeps 80 pixels in view (1920 - 80 = 1840), a widget 60
  // (1860). At the bottom they keep 60 and 32: 980 and 1008. On the left a widget may hang out
  // until 60 pixels remain, so 120 wide gives -60. The last row must come through without
  // overflow.
  const Case cases[] = {
      {{100, 200, 300, 250}, {100, 200, 300, 250}, {100, 200, 300, 250}},
      {{-5000, -5000, 100, 10}, {0, 0, 220, 160}, {-60, 0, 120, 32}},
      {{5000, 5000, 301, 250}, {1840, 980, 301, 250}, {1860, 1008, 301, 250}},
      {{2400, 100, 300, 900}, {2400, 100, 300, 720}, {2400, 100, 300, 720}},
      {{2400, 900, 300, 250}, {1840, 900, 300, 250}, {1860, 900, 300, 250}},  // under the second monitor
      {{INT32_MAX, INT32_MIN, INT32_MAX, INT32_MIN}, {1840, 0, 1920, 160}, {1860, 0, 1920, 32}},
  };
  for (const auto& [stored, note, widget] : cases) {
    EXPECT_EQ(note_placement(stored, two_monitors), note) << stored.x << "," << stored.y;
    EXPECT_EQ(widget_placement(stored, two_monitors), widget) << stored.x << "," << stored.y;
  }
}

TEST(Placement, ReopensEachPlaceOnTheMonitorItWasLeftOn) {
  for (const auto& [name, monitors, on_primary, on_second] : monitor_layouts()) {
    const Monitor& primary = monitors[0];
    const Monitor& second = monitors[1];
    // The primary area is converted with its own scale; the others come from the monitor list.
    const WorkAreas areas = logical_work_areas(logical_work_area(primary.work_area, primary.scale_factor), monitors);
    for (const Rect& outer : on_second) {
      const auto stored =
          stored_place({.outer = outer, .scale_factor = second.scale_factor, .logical_origin = second.logical_origin});
      if (!stored) {
        ADD_FAILURE() << name << ": not stored at " << outer.x << "," << outer.y;
        // There is no value to compare below, but the other places of this layout are still
        // checked.
        continue;
      }
      // The way to stored pixels and back must be exact, or a window would creep a little each
      // time it is reopened.
      EXPECT_EQ(to_physical(*stored, second.scale_factor, second.logical_origin), outer) << name;
      // A place on a connected monitor is within reach already, so neither function may shift it.
      EXPECT_EQ(note_placement(*stored, areas), *stored) << name << ", " << outer.x << "," << outer.y;
      EXPECT_EQ(widget_placement(*stored, areas), *stored) << name << ", " << outer.x << "," << outer.y;
    }
    const Rect logical{100, 200, 300, 200};
    // The origin is left out for the primary monitor. Whatever its scale, the layout's physical
    // place must give the same logical one.
    EXPECT_EQ(stored_place({.outer = on_primary, .scale_factor = primary.scale_factor}), logical) << name;
    EXPECT_EQ(note_placement(logical, areas), logical) << name;
  }
}

TEST(Placement, StoresNoPlaceFarOffEveryScreen) {
  struct Case {
    const char* what;
    Rect outer;
    double scale;
    Point origin;
    std::optional<Rect> stored;
  };
  // The bound applies to the position divided by the scale and must lie above -4000: at 1.25,
  // -4998 gives -3998.4 and passes, while -5000 gives exactly -4000 and doesn't. The stored value
  // is scaled from the monitor's origin instead: -5120 + (-5000 + 5120) / 2 = -5060.
  const Case cases[] = {
      {"at the bound", {-3999, 0, 300, 200}, 1, {-5120, 0}, Rect{-3999, 0, 300, 200}},
      {"left of it", {-4000, 0, 300, 200}, 1, {-5120, 0}, std::nullopt},
      {"above it", {0, -4000, 300, 200}, 1, {0, -5120}, std::nullopt},
      {"far left on a finer monitor", {-5000, 300, 600, 400}, 2, {-5120, 0}, Rect{-5060, 150, 300, 200}},
      {"at the bound once scaled", {-4998, 0, 375, 250}, 1.25, {-5120, 0}, Rect{-5022, 0, 300, 200}},
      {"left of it once scaled", {-5000, 0, 375, 250}, 1.25, {-5120, 0}, std::nullopt},
  };
  for (const auto& [what, outer, scale, origin, stored] : cases) {
    EXPECT_EQ(stored_place({.outer = outer, .scale_factor = scale, .logical_origin = origin}), stored) << what;
  }
  for (const double scale : {1.0, 1.25, 1.5, 2.0}) {
    for (const Point origin : {Point{0, 0}, Point{-3840, 0}, Point{1920, 0}}) {
      // Windows parks minimised windows here. Even at scale 2 that is -16000, far past the bound,
      // so the last real place isn't overwritten.
      const Rect minimised{-32000, -32000, 160, 28};
      EXPECT_EQ(stored_place({.outer = minimised, .scale_factor = scale, .logical_origin = origin}), std::nullopt)
          << scale << " at " << origin.x;
    }
  }
}

TEST(Placement, PutsPopupMenuAndViewerByTheWorkArea) {
  // Edges are rounded after division: 1561 / 1.5 = 1040.67 gives 1041.
  EXPECT_EQ(logical_work_area({0, 60, 2880, 1561}, 1.5), (Rect{0, 40, 1920, 1041}));
  // An unusable scale must not spoil the result, and a tiny area is raised to 640x480.
  EXPECT_EQ(logical_work_area({0, 0, 10, 10}, usable_scale(NAN)), (Rect{0, 0, 640, 480}));
  // 16 pixels from the right and bottom edges: 1920 - 376 - 16 = 1528 and 1040 - 250 - 16 = 774.
  EXPECT_EQ(alarm_popup_placement(screen), (Rect{1528, 774, 376, 250}));
  EXPECT_EQ(keep_viewer_placement(screen), (Rect{1416, 32, 480, 700}));
  // The menu is 276x384. With no click it stands 12 pixels from the right: 1920 - 276 - 12 = 1632.
  EXPECT_EQ(tray_menu_physical_position(screen, 1, std::nullopt), (Point{1632, 648}));
  // The menu is scaled to 414x576 and centred on the click: 1000 - 207 = 793. The gap below stays
  // 8: 1040 - 576 - 8 = 456.
  EXPECT_EQ(tray_menu_physical_position(screen, 1.5, Point{1000, 5}), (Point{793, 456}));
  EXPECT_EQ(tray_menu_physical_position(screen, 1, Point{INT32_MIN, 0}), (Point{8, 648}));
  // Centring would give 1781, so the 8 pixel margin decides: 1920 - 276 - 8 = 1636.
  EXPECT_EQ(tray_menu_physical_position(screen, 1, Point{1919, 0}), (Point{1636, 648}));
}

TEST(Navigation, HoldsEachPageToItsOwnHosts) {
  struct Case {
    const char* address;
    bool app, keep;
  };
  // The host decides, not text that looks like it: what precedes an @ is user information, and a
  // backslash ends the host like a slash. Host names ignore case, the viewer requires https, and a
  // suffix counts only from a dot, so "evilgstatic.com" is refused.
  const Case cases[] = {
      {"orvane://localhost/index.html#hub", true, false},
      {"http://orvane.localhost/index.html", true, false},
      {"http://127.0.0.1:1420/", true, false},
      {"https://localhost@evil.test/", false, false},
      {"file://localhost/etc/passwd", false, false},
      {"about:blank", false, false},
      {"https://KEEP.google.com/u/0", false, true},
      {"https://lh3.googleusercontent.com/a", false, true},
      {"http://keep.google.com/", false, false},
      {"https://keep.google.com.evil.test/", false, false},
      {"https://evilgstatic.com/", false, false},
      {"https://evil.test\\@keep.google.com/", false, false},
  };
  for (const auto& [address, app, keep] : cases) {
    EXPECT_EQ(is_app_navigation_allowed(address), app) << address;
    EXPECT_EQ(is_keep_navigation_allowed(address), keep) << address;
  }
}

}  // namespace
}  // namespace orvane
