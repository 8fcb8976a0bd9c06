#pragma once

#include <optional>
#include <span>
#include <vector>

#include "base/geometry.h"
#include "shell/backend.h"

// Where each kind of window opens. In logical pixels unless a name says otherwise.
namespace orvane {

struct WorkAreas {
  Rect primary;
  std::vector<Rect> others;
};

inline constexpr Size tray_menu_size{276, 384};

// What the system reports, or 1 when that is no usable number.
double usable_scale(double scale_factor);
// Never smaller than 640 × 480, which keeps every clamping range below valid.
Rect logical_work_area(Rect physical, double scale, Point origin = {});
// The primary's as given; the others' from the monitors after the first.
WorkAreas logical_work_areas(Rect primary, std::span<const Monitor> monitors);

// Where a window is, as its record keeps it; nothing for one far off every screen, as a minimised one is.
std::optional<Rect> stored_place(const WindowState& state);

Rect note_placement(Rect stored, const WorkAreas& areas);
Rect widget_placement(Rect stored, const WorkAreas& areas);
Rect alarm_popup_placement(Rect work_area);
Rect keep_viewer_placement(Rect work_area);
Point tray_menu_physical_position(Rect physical_work_area, double scale, std::optional<Point> click);

}  // namespace orvane
