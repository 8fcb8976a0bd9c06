#pragma once

#include "windows_mgr/window_manager.h"

namespace orvane {

struct WidgetConfig;

std::string widget_window_label(std::string_view widget_id);
// Opens, moves or closes the widget's window to match its configuration.
Result<void> sync_widget_window(WindowManager& windows, const WidgetConfig& config, bool dark);

// Puts the "desktop" widgets back each time the user turns to the desktop, since "show desktop" may have hidden them.
class WidgetZOrderWatcher {
 public:
  static constexpr std::chrono::milliseconds period{800};

  explicit WidgetZOrderWatcher(WindowManager& windows) : windows_(windows) {}
  void tick(bool desktop_is_foreground);

 private:
  WindowManager& windows_;
  bool was_on_desktop_ = false;
};

}  // namespace orvane
