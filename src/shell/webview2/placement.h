#pragma once

#include <span>

#include "shell/backend.h"

// From logical to physical pixels. Windows has no logical desktop: a window's logical geometry is its physical one
// counted from the corner of the monitor that it is on and divided by that monitor's scale, so the way back must
// first find that monitor.
namespace orvane::webview2 {

Size to_physical(Size logical, double scale);

// `monitors` is not empty. Where several would fit, the first does.
Rect to_physical(const Rect& logical, std::span<const Monitor> monitors);

// Shrinks to the work area, as far as `minimum` allows: a frameless window's top edge must stay within reach.
Rect centred_on(const Monitor& monitor, Size logical, Size minimum);

}  // namespace orvane::webview2
