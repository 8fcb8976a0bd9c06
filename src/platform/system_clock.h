#pragma once

#include "base/clock.h"

namespace orvane {

const Clock& system_clock();

}  // namespace orvane
