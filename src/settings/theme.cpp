#include "settings/theme.h"

#include <algorithm>

#include "json/value.h"
#include "settings/settings.h"

namespace orvane {
namespace {

constexpr std::string_view light_for_both_tests[] = {"crystal",    "platinum",      "sage-mist",    "nordic-ice",
                                                     "linen-warm", "ceramic-light", "frosted-light"};
constexpr std::string_view light_as_preset_only[] = {"pearl", "warm-sand", "mica-light"};

bool is_among(const auto& presets, std::string_view preset) {
  return std::ranges::count(presets, preset) > 0;
}

std::optional<std::string> stored_preset(Database& db) {
  return json::text_member(load_settings(db), "theme_preset");
}

}  // namespace

bool is_dark_theme_preset(const std::optional<std::string>& preset) {
  return !preset || !(is_among(light_for_both_tests, *preset) || is_among(light_as_preset_only, *preset));
}

bool stored_theme_is_dark(Database& db) {
  return is_dark_theme_preset(stored_preset(db));
}

bool is_dark_theme_setting(Database& db) {
  const auto preset = stored_preset(db);
  return preset && !is_among(light_for_both_tests, *preset);
}

}  // namespace orvane
