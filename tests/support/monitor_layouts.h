#pragma once

#include <fmt/core.h>

#include <vector>

#include "shell/backend.h"

namespace orvane {

// A primary 1920 × 1080 at 100 %, and a 3840 × 2160 monitor beside it, as Windows describes them.
struct MonitorLayout {
  std::string name;
  std::vector<Monitor> monitors;
  // A window's outer edges there, in physical pixels, 300 × 200 logical ones large: near the second monitor's corner,
  // and further down.
  Rect on_primary;
  std::vector<Rect> on_second;
};

inline std::vector<MonitorLayout> monitor_layouts() {
  const Monitor primary{"primary", {0, 0, 1920, 1080}, {0, 0, 1920, 1040}, 1, {0, 0}};
  const struct {
    const char* side;
    Point origin;
  } sides[] = {{"left", {-3840, 0}}, {"right", {1920, 0}}, {"above", {0, -2160}}, {"below", {0, 1080}}};
  std::vector<MonitorLayout> layouts;
  for (const auto& [side, origin] : sides) {
    for (const double scale : {1.0, 1.25, 1.5, 2.0}) {
      const Rect bounds{origin.x, origin.y, 3840, 2160};
      const Monitor second{"second", bounds, {bounds.x, bounds.y, 3840, 2100}, scale, origin};
      const auto across = [scale](int logical) { return static_cast<std::int32_t>(logical * scale); };
      layouts.push_back({fmt::format("{} at {} %", side, scale * 100),
                         {primary, second},
                         {100, 200, 300, 200},
                         {{origin.x + 180, origin.y + 300, across(300), across(200)},
                          {origin.x + 180, origin.y + 1500, across(300), across(200)}}});
    }
  }
  return layouts;
}

}  // namespace orvane
