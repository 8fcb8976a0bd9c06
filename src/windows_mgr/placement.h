#pragma once

#include <optional>
#include <vector>

#include "base/geometry.h"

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
Rect logical_work_area(Rect physical, double scale);

Rect note_placement(Rect stored, const WorkAreas& areas);
Rect widget_placement(Rect stored, const WorkAreas& areas);
Rect alarm_popup_placement(Rect work_area);
Rect keep_viewer_placement(Rect work_area);
Point tray_menu_physical_position(Rect physical_work_area, double scale, std::optional<Point> click);

}  // namespace orvane
