#pragma once

#include <cstdint>
#include <string>

#include "json/record.h"
#include "json/value.h"

namespace orvane {

// Position and size are in logical pixels. Slow to compile: headers forward-declare it.
struct WidgetConfig {
  std::string widget_id;
  bool enabled = false;
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
  double opacity = 0.62;
  std::string z_mode = "desktop";  // or "topmost"; anything else is an ordinary window
  bool locked = false;
  json::Value settings = json::Value::object();

  bool operator==(const WidgetConfig&) const = default;
};

// clang-format off
template <>
inline constexpr auto json::form<WidgetConfig> = json::record("WidgetConfig",
    json::field<&WidgetConfig::widget_id>("widget_id"),
    json::field<&WidgetConfig::enabled>("enabled"),
    json::field<&WidgetConfig::x>("x"),
    json::field<&WidgetConfig::y>("y"),
    json::field<&WidgetConfig::width>("width"),
    json::field<&WidgetConfig::height>("height"),
    json::field<&WidgetConfig::opacity>("opacity"),
    json::field<&WidgetConfig::z_mode>("z_mode"),
    json::field<&WidgetConfig::locked>("locked"),
    json::field<&WidgetConfig::settings>("settings"));
// clang-format on

}  // namespace orvane
