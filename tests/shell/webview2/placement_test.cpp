/*
 * Checks how window places are converted between logical and physical pixels on monitors of
 * different scale, and how a window is centred.
 */
#include "shell/webview2/placement.h"

#include <gtest/gtest.h>

#include "support/monitor_layouts.h"

namespace orvane::webview2 {
namespace {

TEST(Placement, FindsTheMonitorThatALogicalPlaceWasMeasuredOn) {
  const std::vector<Monitor> monitors = {
      {.bounds = {0, 0, 2880, 1620}, .scale_factor = 1.5},
      {.bounds = {2880, 0, 1920, 1080}, .scale_factor = 1, .logical_origin = {2880, 0}},
      {.bounds = {-3840, 0, 3840, 2160}, .scale_factor = 2, .logical_origin = {-3840, 0}},
  };
  // A place is scaled from its monitor's origin: -3000 lies 840 from -3840, so at scale 2 it
  // becomes -3840 + 1680 = -2160. A place on no monitor uses the primary's scale, and huge values
  // are capped at a million.
  const struct {
    const char* what;
    Rect logical, physical;
  } cases[] = {
      {"on the primary", {100, 200, 300, 200}, {150, 300, 450, 300}},
      {"on a coarser one", {3000, 100, 300, 200}, {3000, 100, 300, 200}},
      {"on a finer one", {-3000, 100, 300, 200}, {-2160, 200, 600, 400}},
      {"mostly on the primary", {1700, 100, 300, 200}, {2550, 150, 450, 300}},
      {"on none", {-9999, 0, 300, 200}, {-14999, 0, 450, 300}},
      {"absurd", {INT32_MAX, INT32_MIN, INT32_MAX, 0}, {1'000'000, -1'000'000, 1'000'000, 0}},
  };
  for (const auto& [what, logical, physical] : cases) EXPECT_EQ(to_physical(logical, monitors), physical) << what;
}

TEST(Placement, PutsEveryStoredPlaceBackOnTheMonitorItWasLeftOn) {
  for (const auto& [name, monitors, on_primary, on_second] : monitor_layouts()) {
    std::vector<std::pair<Monitor, Rect>> places{{monitors[0], on_primary}};
    for (const Rect& physical : on_second) places.emplace_back(monitors[1], physical);
    // Each place must survive the way to logical and back to the pixel, with the monitor found
    // again from the logical place alone.
    for (const auto& [monitor, physical] : places) {
      const Rect logical = to_logical(physical, monitor.scale_factor, monitor.logical_origin);
      EXPECT_EQ(to_physical(logical, monitors), physical) << name << ", " << monitor.name << " at " << physical.y;
    }
  }
}

TEST(Placement, CentresAWindowAndKeepsItsTopEdgeOnTheScreen) {
  const auto hub_on = [](Rect work_area, double scale) {
    return centred_on({.work_area = work_area, .scale_factor = scale}, {1220, 790}, {920, 620});
  };
  EXPECT_EQ(hub_on({0, 0, 3840, 2100}, 1.5), (Rect{1005, 457, 1830, 1185}));
  EXPECT_EQ(hub_on({0, 40, 1366, 728}, 1), (Rect{73, 40, 1220, 728}));
  // At 1.25 the smallest height, 620, needs 775 pixels and the work area has 728. The minimum
  // wins, and the top stays at 0 where centring would give a negative one.
  EXPECT_EQ(hub_on({0, 0, 1366, 728}, 1.25), (Rect{0, 0, 1366, 775}));
}

}  // namespace
}  // namespace orvane::webview2
