#include "windows_mgr/placement.h"

#include <algorithm>

namespace orvane {
namespace {

// The monitor that shows the middle of the window's top strip, by which it is dragged; else the primary one.
Rect home_of(Rect window, const WorkAreas& areas) {
  const Point grip{round_to_i32(window.x + window.width / 2.0), round_to_i32(window.y + 16.0)};
  if (areas.primary.contains(grip)) return areas.primary;
  const auto other = std::ranges::find_if(areas.others, [grip](Rect area) { return area.contains(grip); });
  return other == areas.others.end() ? areas.primary : *other;
}

std::int32_t fit(std::int32_t value, std::int32_t least, std::int32_t most) {
  return std::clamp(value, least, std::max(least, most));
}

}  // namespace

double usable_scale(double scale_factor) {
  return std::isfinite(scale_factor) && scale_factor >= 0.5 ? scale_factor : 1;
}

Rect logical_work_area(Rect physical, double scale, Point origin) {
  const Rect area = to_logical(physical, scale, origin);
  return {area.x, area.y, std::max(area.width, 640), std::max(area.height, 480)};
}

WorkAreas logical_work_areas(Rect primary, std::span<const Monitor> monitors) {
  WorkAreas areas{primary};
  for (const Monitor& other : monitors.subspan(std::min<std::size_t>(1, monitors.size()))) {
    areas.others.push_back(logical_work_area(other.work_area, usable_scale(other.scale_factor), other.logical_origin));
  }
  return areas;
}

std::optional<Rect> stored_place(const WindowState& state) {
  // Windows puts a minimised window at -32000, -32000. The bound is judged on the place divided by the scale, as
  // before each monitor counted from its own corner: counted from there, a window still on screen far to the left on
  // a finer monitor would fall below it.
  constexpr std::int32_t farthest = -3999;
  const double scale = usable_scale(state.scale_factor);
  const Rect unanchored = to_logical(state.outer, scale);
  if (unanchored.x < farthest || unanchored.y < farthest) return std::nullopt;
  return to_logical(state.outer, scale, state.logical_origin);
}

Rect note_placement(Rect stored, const WorkAreas& areas) {
  const Rect area = home_of(stored, areas);
  return {fit(stored.x, area.x, area.right() - 80), fit(stored.y, area.y, area.bottom() - 60),
          fit(stored.width, 220, area.width), fit(stored.height, 160, area.height)};
}

Rect widget_placement(Rect stored, const WorkAreas& areas) {
  const Rect area = home_of(stored, areas);
  const std::int32_t width = fit(stored.width, 120, area.width);
  return {fit(stored.x, area.x - width / 2, area.right() - 60), fit(stored.y, area.y, area.bottom() - 32), width,
          fit(stored.height, 32, area.height)};
}

Rect alarm_popup_placement(Rect area) {
  return {std::max(area.right() - 392, area.x + 12), std::max(area.bottom() - 266, area.y + 12), 376, 250};
}

Rect keep_viewer_placement(Rect area) {
  const std::int32_t width = fit(area.width - 40, 320, 480);
  return {std::max(area.right() - width - 24, area.x + 20), area.y + 32, width, fit(area.height - 60, 400, 700)};
}

Point tray_menu_physical_position(Rect area, double scale, std::optional<Point> click) {
  const std::int32_t width = round_to_i32(tray_menu_size.width * scale);
  const std::int32_t height = round_to_i32(tray_menu_size.height * scale);
  const std::int32_t wanted =
      click ? round_to_i32(static_cast<double>(click->x) - width / 2) : area.right() - width - 12;
  return {fit(wanted, area.x + 8, area.right() - width - 8), std::max(area.y + 8, area.bottom() - height - 8)};
}

}  // namespace orvane
