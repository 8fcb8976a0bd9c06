#pragma once

#include <optional>
#include <string_view>

#include "base/geometry.h"

namespace orvane {

// Where arranging puts a widget in the logical work area; nothing for a widget that it does not know.
std::optional<Rect> arranged_place(std::string_view widget_id, Rect work_area);

}  // namespace orvane
