/*
 * Makes a widget's window match its configuration by closing, updating or creating it, and writes
 * the place the user leaves it at back to the database. A watcher, told at each tick whether the
 * desktop is in the foreground, shows the desktop-layer widgets again when that becomes true.
 */
#include "windows_mgr/widget_window.h"

#include "base/text.h"
#include "db/database.h"
#include "records/widget_config.h"
#include "windows_mgr/geometry_recorder.h"

namespace orvane {

// A mode other than "desktop" and "topmost" counts as ordinary, an empty or unknown one included.
static WidgetLayer layer_of(const WidgetConfig& config) {
  if (config.z_mode == "desktop") return WidgetLayer::Desktop;
  return config.z_mode == "topmost" ? WidgetLayer::Topmost : WidgetLayer::Ordinary;
}

std::string widget_window_label(std::string_view widget_id) {
  return "w_" + replace_all(widget_id, "-", "_");
}

static WindowOptions widget_window(WindowManager& windows, const WidgetConfig& config, Rect place) {
  const std::string& id = config.widget_id;
  WindowOptions options = page_window("Widget - " + id, "widget/" + id, place);
  options.widget_layer = layer_of(config);
  options.always_on_top = options.widget_layer == WidgetLayer::Topmost;
  options.minimum_size = {100, 28};
  // A widget appears beside the user's work and must not take the keyboard from it.
  options.focused = false;
  options.on_event =
      geometry_recorder(windows, widget_window_label(id), options.minimum_size,
                        [&db = windows.db, id](Rect left_at) { ignore(db.set_widget_geometry(id, left_at)); });
  return options;
}

Result<void> sync_widget_window(WindowManager& windows, const WidgetConfig& config, bool dark) {
  const auto label = widget_window_label(config.widget_id);
  if (!config.enabled) {
    // A disabled widget is a success here whether or not it had a window.
    windows.shell.close_window(label);
    return {};
  }
  const Rect place = widget_placement({config.x, config.y, config.width, config.height}, windows.logical_work_areas());
  // Used on both paths: the creation options carry the layer but not the dark frame, so a new
  // window needs this step too.
  const auto style = [&](Window& window) {
    window.set_dark_frame(dark);
    window.set_widget_layer(layer_of(config));
  };
  const auto reuse = [&](Window& window) {
    window.set_logical_position(place.position());
    window.set_logical_size(place.size());
    window.set_always_on_top(layer_of(config) == WidgetLayer::Topmost);
    // Not bring_forward, which would also take the focus.
    window.show();
    style(window);
  };
  const auto opened = windows.open(
      label, reuse, [&] { return widget_window(windows, config, place); }, style);
  if (!opened) return fail("Không thể tạo cửa sổ widget {}: {}", config.widget_id, opened.error());
  return {};
}

void WidgetZOrderWatcher::tick(bool desktop_is_foreground) {
  // The exchange records the new state at every tick, so the rest runs only on a change from false
  // to true: ticks of false, true, true act once, at the second.
  if (std::exchange(was_on_desktop_, desktop_is_foreground) || !desktop_is_foreground) return;
  // A failed read counts as an empty list, and nothing is touched.
  for (const auto& config : windows_.db.list_widget_configs().value_or(std::vector<WidgetConfig>())) {
    if (!config.enabled || layer_of(config) != WidgetLayer::Desktop) continue;
    windows_.shell.with_window(widget_window_label(config.widget_id), [](Window& window) {
      window.show();
      window.set_widget_layer(WidgetLayer::Desktop);
    });
  }
}

}  // namespace orvane
