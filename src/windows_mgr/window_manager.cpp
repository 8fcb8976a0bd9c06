/*
 * Supplies what the window functions share: work areas in logical pixels, default options for the
 * application's pages, and an open call that reuses the window with a given label or creates it.
 */
#include "windows_mgr/window_manager.h"

#include "windows_mgr/navigation.h"

namespace orvane {

double primary_scale_factor(Shell& shell) {
  const auto monitors = shell.monitors();
  return monitors.empty() ? 1 : usable_scale(monitors.front().scale_factor);
}

Rect logical_work_area(Shell& shell, Desktop& desktop) {
  return logical_work_area(desktop.work_area(), primary_scale_factor(shell));
}

Rect WindowManager::logical_work_area() const {
  return orvane::logical_work_area(shell, desktop);
}

WorkAreas WindowManager::logical_work_areas() const {
  return orvane::logical_work_areas(logical_work_area(), shell.monitors());
}

Result<void> WindowManager::open(const std::string& label, const std::function<void(Window&)>& reuse,
                                 const std::function<WindowOptions()>& create,
                                 const std::function<void(Window&)>& style) const {
  Result<void> outcome;
  // Lookup and creation run in one task on the loop, so two threads asking for the same label
  // cannot both find it absent.
  shell.on_loop([&] {
    // The outcome keeps its initial success when a window is reused, and create is not called.
    if (shell.with_window(label, reuse)) return;
    WindowOptions options = create();
    // Replaces any label set by create, so that the next open finds this window.
    options.label = label;
    outcome = shell.create_window(std::move(options));
    if (outcome && style) shell.with_window(label, style);
  });
  return outcome;
}

WindowOptions page_window(std::string title, std::string_view route, Rect place) {
  return {.title = std::move(title),
          .page = fmt::format("index.html#{}", route),
          .size = place.size(),
          .position = place.position(),
          .allows_navigation = is_app_navigation_allowed};
}

void bring_forward(Window& window) {
  window.show();
  window.set_minimized(false);
  window.focus();
}

}  // namespace orvane
