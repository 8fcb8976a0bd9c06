#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace orvane {

// Whoever passes these says whether the pixels are logical or physical.
struct Point {
  std::int32_t x = 0;
  std::int32_t y = 0;
  bool operator==(const Point&) const = default;
};

struct Size {
  std::int32_t width = 0;
  std::int32_t height = 0;
  bool operator==(const Size&) const = default;
};

struct Rect {
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;

  std::int32_t right() const { return x + width; }
  std::int32_t bottom() const { return y + height; }
  Point position() const { return {x, y}; }
  Size size() const { return {width, height}; }
  bool contains(Point point) const { return point.x >= x && point.x < right() && point.y >= y && point.y < bottom(); }
  bool operator==(const Rect&) const = default;
};

// Halves go away from zero, the ends of the range saturate, and NaN gives 0.
inline std::int32_t round_to_i32(double value) {
  using Limits = std::numeric_limits<std::int32_t>;
  if (std::isnan(value)) return 0;
  return static_cast<std::int32_t>(std::fmax(Limits::min(), std::fmin(Limits::max(), std::round(value))));
}

// A monitor's logical pixels are counted from `origin`, a point where logical and physical pixels meet.
inline Rect to_logical(Rect physical, double scale, Point origin = {}) {
  const auto along = [scale](std::int32_t value, std::int32_t from) {
    return round_to_i32(from + std::round((static_cast<double>(value) - from) / scale));
  };
  return {along(physical.x, origin.x), along(physical.y, origin.y), round_to_i32(physical.width / scale),
          round_to_i32(physical.height / scale)};
}

inline Rect to_physical(Rect logical, double scale, Point origin = {}) {
  const auto along = [scale](std::int32_t value, std::int32_t from) {
    return round_to_i32(from + std::round((static_cast<double>(value) - from) * scale));
  };
  return {along(logical.x, origin.x), along(logical.y, origin.y), round_to_i32(logical.width * scale),
          round_to_i32(logical.height * scale)};
}

}  // namespace orvane
