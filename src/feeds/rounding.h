#pragma once

#include <cmath>

namespace orvane {

// Halves go away from zero.
inline double to_tenths(double value) {
  return std::round(value * 10) / 10;
}

inline double to_hundredths(double value) {
  return std::round(value * 100) / 100;
}

}  // namespace orvane
