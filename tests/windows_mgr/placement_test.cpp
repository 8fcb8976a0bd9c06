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
    Rect stored, note, widget;
  };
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
    const WorkAreas areas = logical_work_areas(logical_work_area(monitors[0].work_area, 1), monitors);
    const Monitor& second = monitors[1];
    for (const Rect& outer : on_second) {
      const Rect stored =
          stored_place({.outer = outer, .scale_factor = second.scale_factor, .logical_origin = second.logical_origin});
      EXPECT_EQ(to_physical(stored, second.scale_factor, second.logical_origin), outer) << name;
      EXPECT_EQ(note_placement(stored, areas), stored) << name << ", " << outer.y;
      EXPECT_EQ(widget_placement(stored, areas), stored) << name << ", " << outer.y;
    }
    EXPECT_EQ(stored_place({.outer = on_primary}), on_primary) << name;
    EXPECT_EQ(note_placement(on_primary, areas), on_primary) << name;
  }
}

TEST(Placement, PutsPopupMenuAndViewerByTheWorkArea) {
  EXPECT_EQ(logical_work_area({0, 60, 2880, 1561}, 1.5), (Rect{0, 40, 1920, 1041}));
  EXPECT_EQ(logical_work_area({0, 0, 10, 10}, usable_scale(NAN)), (Rect{0, 0, 640, 480}));
  EXPECT_EQ(alarm_popup_placement(screen), (Rect{1528, 774, 376, 250}));
  EXPECT_EQ(keep_viewer_placement(screen), (Rect{1416, 32, 480, 700}));
  EXPECT_EQ(tray_menu_physical_position(screen, 1, std::nullopt), (Point{1632, 648}));
  EXPECT_EQ(tray_menu_physical_position(screen, 1.5, Point{1000, 5}), (Point{793, 456}));
  EXPECT_EQ(tray_menu_physical_position(screen, 1, Point{INT32_MIN, 0}), (Point{8, 648}));
  EXPECT_EQ(tray_menu_physical_position(screen, 1, Point{1919, 0}), (Point{1636, 648}));
}

TEST(Navigation, HoldsEachPageToItsOwnHosts) {
  struct Case {
    const char* address;
    bool app, keep;
  };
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
