/*
 * Creates the hub window and brings it forward, alone or together with a broadcast that names the
 * page to show. The calls find the window by its fixed label.
 */
#include "windows_mgr/hub_window.h"

#include "base/product.h"
#include "windows_mgr/window_manager.h"

namespace orvane {

Result<void> create_hub_window(Shell& shell, bool visible) {
  WindowOptions hub = page_window(std::string(product::hub_title), "hub", {0, 0, 1220, 790});
  hub.label = hub_label;
  hub.position.reset();
  hub.minimum_size = {920, 620};
  hub.visible = visible;
  hub.skip_taskbar = false;
  // Returning false refuses the close, so the window stays registered under its label and show_hub
  // can still find it.
  hub.allows_close = [&shell] {
    shell.with_window(hub_label, &Window::hide);
    return false;
  };
  return shell.create_window(std::move(hub));
}

bool show_hub(Shell& shell) {
  return shell.with_window(hub_label, bring_forward);
}

void show_hub_section(Shell& shell, std::string_view section) {
  if (shell.has_window(hub_label)) navigate_hub(shell, section);
}

void navigate_hub(Shell& shell, std::string_view page) {
  show_hub(shell);
  shell.broadcast("hub-navigate", page);
}

}  // namespace orvane
