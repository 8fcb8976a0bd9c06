#pragma once

#include <fmt/core.h>

#include <string_view>
#include <vector>

#include "shell/backend.h"

namespace orvane {

// A primary 1920 × 1080 logical pixels large, at 100 % or as a laptop's at 150 %, and a monitor beside it, as Windows
// describes them.
struct MonitorLayout {
  std::string name;
  std::vector<Monitor> monitors;
  // A window's outer edges there, in physical pixels, 300 × 200 logical ones large: near the second monitor's corner,
  // further down, and wherever a layout names more.
  Rect on_primary;
  std::vector<Rect> on_second;
};

inline std::vector<MonitorLayout> monitor_layouts() {
  std::vector<MonitorLayout> layouts;
  const auto add = [&layouts](double primary_scale, const char* side, Size second_size, double scale,
                              std::vector<Point> extra_places = {}) {
    const auto across = [](int logical, double by) { return static_cast<std::int32_t>(logical * by); };
    const Size primary_size{across(1920, primary_scale), across(1080, primary_scale)};
    const Point origin = std::string_view(side) == "left"    ? Point{-second_size.width, 0}
                         : std::string_view(side) == "right" ? Point{primary_size.width, 0}
                         : std::string_view(side) == "above" ? Point{0, -second_size.height}
                                                             : Point{0, primary_size.height};
    const Monitor primary{"primary",
                          {0, 0, primary_size.width, primary_size.height},
                          {0, 0, primary_size.width, primary_size.height - across(40, primary_scale)},
                          primary_scale,
                          {0, 0}};
    const Rect bounds{origin.x, origin.y, second_size.width, second_size.height};
    const Monitor second{"second", bounds, {bounds.x, bounds.y, bounds.width, bounds.height - 60}, scale, origin};
    std::vector<Point> places{{origin.x + 180, origin.y + 300}, {origin.x + 180, origin.y + 1500}};
    places.insert(places.end(), extra_places.begin(), extra_places.end());
    MonitorLayout layout{fmt::format("{} at {} % beside a primary at {} %, {} wide", side, scale * 100,
                                     primary_scale * 100, second_size.width),
                         {primary, second},
                         {across(100, primary_scale), across(200, primary_scale), across(300, primary_scale),
                          across(200, primary_scale)},
                         {}};
    for (const Point place : places) {
      layout.on_second.push_back({place.x, place.y, across(300, scale), across(200, scale)});
    }
    layouts.push_back(std::move(layout));
  };
  for (const double primary_scale : {1.0, 1.5}) {
    for (const char* side : {"left", "right", "above", "below"}) {
      for (const double scale : {1.0, 1.25, 1.5, 2.0}) add(primary_scale, side, {3840, 2160}, scale);
    }
  }
  // Far to the left, where a place counted from the monitor's corner lies below the bound for windows off screen.
  add(1, "left", {5120, 2880}, 2, {{-5000, 300}, {-5120, 2000}});
  add(1.5, "left", {5120, 2880}, 2, {{-5000, 300}});
  return layouts;
}

}  // namespace orvane
