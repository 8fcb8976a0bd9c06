/*
 * Reports what the Linux desktop is like: its name, kernel version, compositor and the area free
 * for windows. The desktop facts come from an X connection opened for each question. Each answer
 * has a fallback, so a missing display or file is not an error to the caller.
 */
#include <sys/utsname.h>

#include <algorithm>
#include <cstdio>

#include "base/text.h"
#include "base/unicode.h"
#include "platform/file_system.h"
#include "platform/linux/x11.h"
#include "platform/system_desktop.h"

// Last, for its macros.
#include <X11/extensions/Xrandr.h>

namespace orvane {
namespace {

std::string distribution_name() {
  const std::string release = read_file("/etc/os-release").value_or("");
  for (const auto line : split(release, '\n')) {
    const auto entry = split_once(line, '=');
    if (entry && entry->first == "PRETTY_NAME") return to_valid_utf8(replace_all(entry->second, "\"", ""));
  }
  return "Linux";
}

bool has_compositor() {
  const XConnection connection;
  if (!connection) return false;
  // By convention a compositor owns a selection named after its screen, _NET_WM_CM_S0 for screen
  // 0.
  const auto selection = fmt::format("_NET_WM_CM_S{}", DefaultScreen(connection.get()));
  return XGetSelectionOwner(connection.get(), connection.atom(selection.c_str())) != None;
}

Rect primary_monitor(const XConnection& connection) {
  const Screen* screen = DefaultScreenOfDisplay(connection.get());
  Rect area{0, 0, WidthOfScreen(screen), HeightOfScreen(screen)};
  int count = 0;
  XRRMonitorInfo* monitors = XRRGetMonitors(connection.get(), connection.root(), True, &count);
  for (int i = 0; i < count; ++i) {
    const XRRMonitorInfo& monitor = monitors[i];
    // The first monitor stands in until a primary one turns up; with no monitors at all the whole
    // screen remains.
    if (i == 0 || monitor.primary) area = {monitor.x, monitor.y, monitor.width, monitor.height};
  }
  if (monitors) XRRFreeMonitors(monitors);
  return area;
}

}  // namespace

// The version numbers are the kernel's.
WindowsEnv detect_windows_env() {
  WindowsEnv env{.os_name = distribution_name(), .dwm_enabled = has_compositor()};
  env.recommended_render_mode = env.dwm_enabled ? "full" : "lite";
  // A release of 6.8.0-45 gives 6, 8 and 0. Fields that do not match keep their values.
  if (utsname kernel; uname(&kernel) == 0) std::sscanf(kernel.release, "%u.%u.%u", &env.major, &env.minor, &env.build);
  return env;
}

Rect SystemDesktop::work_area() {
  const XConnection connection;
  if (!connection) return fallback_work_area;
  const Rect monitor = primary_monitor(connection);
  // What the panels leave free, across all monitors.
  const auto free = connection.property(connection.root(), "_NET_WORKAREA");
  if (free.size() < 4) return monitor;
  const auto inside = [](long value, int low, int high) {
    return static_cast<int>(std::clamp<long>(value, low, high));
  };
  // Cuts the free area down to the monitor. With a monitor of 1920x1080 at 1920,0 and a free area
  // of 3840x1048 at 0,32, the result is 1920x1048 at 1920,32. Left and top serve as lower bounds
  // for right and bottom, so no size is negative.
  const int left = inside(free[0], monitor.x, monitor.right());
  const int top = inside(free[1], monitor.y, monitor.bottom());
  const int right = inside(free[0] + free[2], left, monitor.right());
  const int bottom = inside(free[1] + free[3], top, monitor.bottom());
  // Without any overlap the whole monitor is used.
  return right > left && bottom > top ? Rect{left, top, right - left, bottom - top} : monitor;
}

}  // namespace orvane
