#pragma once

#include <optional>
#include <string>

namespace orvane {

class Database;

// Ten presets are light, and no preset is dark.
bool is_dark_theme_preset(const std::optional<std::string>& preset);
bool stored_theme_is_dark(Database& db);

// The test of the reminder popup and of arranging the widgets: seven presets are light, and so is no preset.
bool is_dark_theme_setting(Database& db);

}  // namespace orvane
