/*
 * Sets a still picture as the desktop background by running the command-line tool that suits the
 * current desktop. The desktop's name picks the tool and whether it gets a plain path or a file
 * URL. Each tool runs to its end before the call returns, and its exit status decides the result.
 */
#include "platform/linux/still_wallpaper.h"

#include <glib.h>

#include <vector>

#include "base/text.h"
#include "base/url.h"
#include "platform/file_system.h"
#include "platform/process.h"

namespace orvane {
namespace {

Result<void> run_tool(std::vector<const char*> arguments) {
  // The argument array must end in a null pointer. The strings stay the caller's and need to live
  // only until this call returns.
  arguments.push_back(nullptr);
  constexpr auto flags = GSpawnFlags(G_SPAWN_SEARCH_PATH | G_SPAWN_STDOUT_TO_DEV_NULL | G_SPAWN_STDERR_TO_DEV_NULL);
  int status = 0;
  // False here means that the tool could not be started, for example because it is not in PATH; a
  // tool that ran and failed shows in the status instead.
  if (!g_spawn_sync(nullptr, const_cast<char**>(arguments.data()), nullptr, flags, nullptr, nullptr, nullptr, nullptr,
                    &status, nullptr)) {
    return fail("Không thể đặt hình nền desktop (môi trường desktop này cần có lệnh {})", arguments[0]);
  }
  if (status != 0) return fail("Không thể đặt hình nền desktop ({} thất bại)", arguments[0]);
  return {};
}

}  // namespace

Result<void> set_still_wallpaper(const Path& image) {
  // Absolute, so that no tool takes it for an option.
  const std::string path = canonical_path(image).value_or("/" / image).native();
  const std::string uri = "file://" + percent_encode(path, "-._~/");
  // The variable may list several names, so "ubuntu:GNOME" is lowered and searched for "gnome".
  // When it is unset, no name matches and feh is tried.
  const std::string desktop = ascii_lower(environment_variable("XDG_CURRENT_DESKTOP").value_or(""));

  if (contains(desktop, "kde")) return run_tool({"plasma-apply-wallpaperimage", path.c_str()});
  if (contains(desktop, "mate"))
    return run_tool({"gsettings", "set", "org.mate.background", "picture-filename", path.c_str()});
  if (contains(desktop, "cinnamon")) {
    return run_tool({"gsettings", "set", "org.cinnamon.desktop.background", "picture-uri", uri.c_str()});
  }
  if (contains(desktop, "gnome")) {
    // Only GNOME 42 and later have a second picture for the dark style.
    ignore(run_tool({"gsettings", "set", "org.gnome.desktop.background", "picture-uri-dark", uri.c_str()}));
    // This call alone decides the result, since the dark key may not exist.
    return run_tool({"gsettings", "set", "org.gnome.desktop.background", "picture-uri", uri.c_str()});
  }
  // These paint over the root window, so feh would succeed and show nothing.
  if (contains(desktop, "xfce") || contains(desktop, "lxqt") || contains(desktop, "lxde")) {
    return fail("Không thể đặt hình nền desktop (chưa hỗ trợ môi trường desktop này)");
  }
  // Without --no-fehbg, feh would also write a script into the home folder.
  return run_tool({"feh", "--no-fehbg", "--bg-fill", path.c_str()});
}

}  // namespace orvane
