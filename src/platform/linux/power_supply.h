#pragma once

#include "base/files.h"

namespace orvane {

// `supplies` is laid out as /sys/class/power_supply.
bool runs_on_battery(const Path& supplies);

}  // namespace orvane
