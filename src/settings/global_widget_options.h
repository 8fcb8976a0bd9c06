#pragma once

#include <vector>

#include "records/widget_config.h"

namespace orvane {

class Database;

struct WidgetChanges {
  bool any = false;
  // The enabled widgets whose layer or lock has changed. Opacity is the page's business.
  std::vector<WidgetConfig> windows_to_sync;
};

// Stores global_z_mode, global_locked and global_opacity in every widget. Without the first, none of them counts.
WidgetChanges apply_global_widget_options(Database& db, const json::Value& settings);

}  // namespace orvane
