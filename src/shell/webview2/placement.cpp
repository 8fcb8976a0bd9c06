#include "shell/webview2/placement.h"

#include <algorithm>

namespace orvane::webview2 {
namespace {

// Pages choose these numbers; within this range no sum of them overflows.
std::int32_t bounded(std::int32_t value) {
  return std::clamp(value, -1'000'000, 1'000'000);
}

Rect on_monitor(const Rect& logical, const Monitor& monitor) {
  const Rect physical = orvane::to_physical(logical, monitor.scale_factor, monitor.logical_origin);
  return {bounded(physical.x), bounded(physical.y), bounded(physical.width), bounded(physical.height)};
}

double share_inside(const Rect& rect, const Rect& area) {
  const double width = std::min(rect.right(), area.right()) - std::max(rect.x, area.x);
  const double height = std::min(rect.bottom(), area.bottom()) - std::max(rect.y, area.y);
  return width > 0 && height > 0 ? width * height / rect.width / rect.height : 0;
}

}  // namespace

Size to_physical(Size logical, double scale) {
  return {bounded(round_to_i32(logical.width * scale)), bounded(round_to_i32(logical.height * scale))};
}

Rect to_physical(const Rect& logical, std::span<const Monitor> monitors) {
  const auto best = std::ranges::max_element(
      monitors, {}, [&](const Monitor& monitor) { return share_inside(on_monitor(logical, monitor), monitor.bounds); });
  return on_monitor(logical, *best);
}

Rect centred_on(const Monitor& monitor, Size logical, Size minimum) {
  const Rect& area = monitor.work_area;
  const Size wanted = to_physical(logical, monitor.scale_factor);
  const Size least = to_physical(minimum, monitor.scale_factor);
  const std::int32_t width = std::max(least.width, std::min(wanted.width, area.width));
  const std::int32_t height = std::max(least.height, std::min(wanted.height, area.height));
  return {area.x + std::max(0, area.width - width) / 2, area.y + std::max(0, area.height - height) / 2, width, height};
}

}  // namespace orvane::webview2
