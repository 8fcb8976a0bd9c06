#pragma once

#include <atomic>

#include "base/clock.h"
#include "base/stop_signal.h"
#include "platform/desktop.h"
#include "shell/shell.h"
#include "windows_mgr/placement.h"

namespace orvane {

class Database;

// What the functions of this folder need to make and place windows. All of them are safe from any thread, and safe to
// repeat: a window that exists is brought forward, never made twice.
struct WindowManager {
  Shell& shell;
  Desktop& desktop;
  Database& db;
  const Clock& clock;
  const StopSignal& quitting;
  // In milliseconds since 1970. Keeps the click that dismissed the quick menu from opening it again.
  std::atomic<std::int64_t> tray_menu_last_hidden_ms = 0;

  Rect logical_work_area() const;
  WorkAreas logical_work_areas() const;

  // On the event-loop thread: `reuse` on the window when it exists, else `create` and then `style`.
  Result<void> open(const std::string& label, const std::function<void(Window&)>& reuse,
                    const std::function<WindowOptions()>& create, const std::function<void(Window&)>& style) const;
};

double primary_scale_factor(Shell& shell);
Rect logical_work_area(Shell& shell, Desktop& desktop);

// A frameless window on one of our own pages.
WindowOptions page_window(std::string title, std::string_view route, Rect place);

void bring_forward(Window& window);

}  // namespace orvane
