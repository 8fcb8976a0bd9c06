#include "settings/global_widget_options.h"

#include <cmath>

#include "db/database.h"

namespace orvane {

WidgetChanges apply_global_widget_options(Database& db, const json::Value& settings) {
  const auto z_mode = json::text_member(settings, "global_z_mode");
  if (!z_mode) return {};
  const auto locked = json::bool_member(settings, "global_locked");
  const auto opacity = json::number_member(settings, "global_opacity");

  WidgetChanges changes;
  // One transaction, so that a widget dragged meanwhile is not put back.
  ignore(db.transaction([&]() -> Result<void> {
    for (WidgetConfig& widget : TRY(db.list_widget_configs())) {
      const bool window_differs = widget.z_mode != *z_mode || (locked && widget.locked != *locked);
      const bool opacity_differs = opacity && std::abs(widget.opacity - *opacity) > 0.001;
      if (!window_differs && !opacity_differs) continue;

      widget.z_mode = *z_mode;
      widget.locked = locked.value_or(widget.locked);
      if (opacity_differs) widget.opacity = *opacity;
      ignore(db.save_widget_config(widget));
      changes.any = true;
      if (window_differs && widget.enabled) changes.windows_to_sync.push_back(widget);
    }
    return {};
  }));
  return changes;
}

}  // namespace orvane
