/*
 * Looks up a widget in a fixed table and anchors its row to the edges of the given work area.
 */
#include "windows_mgr/widget_layout.h"

#include <algorithm>

namespace orvane {

// A negative x counts from the right edge, and a negative y from the bottom.
constexpr std::pair<std::string_view, Rect> layout[] = {
    {"calendar-month", {-308, 12, 296, 304}}, {"calendar-day", {-608, 12, 288, 488}},
    {"events-list", {-308, 328, 296, 224}},   {"system-monitor", {-308, 564, 296, 152}},
    {"notes-list", {-308, 728, 296, 188}},    {"popup-bar", {12, -46, 242, 36}},
    {"weather", {-608, 512, 288, 134}},       {"countdown", {-608, 658, 288, 132}},
    {"pomodoro", {-608, 802, 288, 168}},      {"clock-analog", {-868, 12, 224, 224}},
    {"clock-digital", {-868, 248, 224, 108}}, {"clock-flip", {-868, 368, 248, 124}},
    {"datetime", {-868, 504, 248, 92}},       {"stock", {-868, 608, 248, 200}},
    {"quotation", {-1220, -148, 340, 128}},
};

std::optional<Rect> arranged_place(std::string_view widget_id, Rect area) {
  for (const auto& [id, row] : layout) {
    if (id != widget_id) continue;
    // In an area from x = 0 to 1920, -308 gives 1612. In one only 640 wide, -868 gives -228, which
    // the maximum lifts to the left edge. Only the left and top are bounded, and the size stays as
    // listed.
    return Rect{std::max(area.x, row.x + (row.x < 0 ? area.right() : area.x)),
                std::max(area.y, row.y + (row.y < 0 ? area.bottom() : area.y)), row.width, row.height};
  }
  return std::nullopt;
}

}  // namespace orvane
