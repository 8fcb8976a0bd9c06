#include "shell/access_rule.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/text.h"

namespace orvane {
namespace {

constexpr std::string_view window_patterns[] = {"alarm_popup", "hub", "live_wallpaper", "note_*", "tray_menu", "w_*"};

constexpr std::pair<std::string_view, std::string_view> grants[] = {
    {"app", "name version identifier bundle_type shell_version supports_multiple_windows add_listener remove_listener"},
    {"event", "listen unlisten emit emit_to"},
    {"image", "from_pixels from_bytes from_file pixels size"},
    {"menu",
     "create create_default append prepend insert remove remove_at items item text set_text is_enabled set_enabled "
     "is_checked set_checked set_accelerator set_icon pop_up use_for_app use_for_window use_for_window_list "
     "use_for_help"},
    {"path", "known_folder resolve normalize join folder extension base_name is_absolute companion_program"},
    {"resources", "close"},
    {"tray",
     "create find remove icon set_icon set_icon_as_template set_menu tooltip set_tooltip title set_title is_visible "
     "set_visible show_menu set_menu_button set_temp_folder"},
    {"webview", "list position size toggle_devtools"},
    {"window",
     "list scale_factor inner_position outer_position inner_size outer_size title theme is_fullscreen is_minimized "
     "is_maximized is_focused is_decorated is_resizable is_maximizable is_minimizable is_closable is_visible "
     "is_enabled "
     "is_always_on_top current_monitor primary_monitor all_monitors monitor_at cursor_position activity_name "
     "scene_identifier internal_toggle_maximize close hide show focus minimize maximize unmaximize toggle_maximize "
     "start_drag set_always_on_top set_position set_size set_skip_taskbar"},
};

bool is_own_window(std::string_view label) {
  return std::ranges::any_of(window_patterns, [label](std::string_view pattern) {
    return pattern.ends_with('*') ? label.starts_with(pattern.substr(0, pattern.size() - 1)) : label == pattern;
  });
}

}  // namespace

bool is_builtin_operation(std::string_view command) {
  return command.starts_with("plugin:");
}

const std::vector<std::string>& granted_operations() {
  static const auto names = [] {
    std::vector<std::string> all;
    for (const auto& [module, operations] : grants) {
      for (const auto operation : split(operations, ' ')) all.push_back(fmt::format("plugin:{}/{}", module, operation));
    }
    return all;
  }();
  return names;
}

bool is_of_origin(std::string_view url, std::string_view origin) {
  return url.starts_with(origin) && url.substr(origin.size()).starts_with('/');
}

bool is_call_allowed(std::string_view command, std::string_view window_label, bool from_own_origin) {
  if (!from_own_origin) return false;
  if (!is_builtin_operation(command)) return true;
  return is_own_window(window_label) && std::ranges::count(granted_operations(), command) > 0;
}

}  // namespace orvane
