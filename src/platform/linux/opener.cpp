/*
 * Opens links and paths with the desktop's default applications through GIO. Paths become
 * percent-encoded file URLs first. Revealing a path asks the file manager over the session bus to
 * select it, and opens the parent folder if that fails.
 */
#include <gio/gio.h>

#include "base/url.h"
#include "platform/system_desktop.h"

namespace orvane {
namespace {

std::string file_url(const Path& path) {
  std::error_code ignored;
  return "file://" + percent_encode(absolute(path, ignored).native(), "-._~/");
}

// Blocks for up to three seconds. False means that there is no session bus or that the call failed
// for a reason other than a timeout.
bool select_in_file_manager(const std::string& url) {
  g_autoptr(GDBusConnection) bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
  if (!bus) return false;
  constexpr auto service = "org.freedesktop.FileManager1";
  constexpr int patience_ms = 3000;
  g_autoptr(GError) error = nullptr;
  g_autoptr(GVariant) reply = g_dbus_connection_call_sync(
      bus, service, "/org/freedesktop/FileManager1", service, "ShowItems",
      g_variant_new_parsed("([%s], '')", url.c_str()), nullptr, G_DBUS_CALL_FLAGS_NONE, patience_ms, nullptr, &error);
  // Counting a timeout as failure would open a second window beside the one still to come.
  return reply || g_error_matches(error, G_IO_ERROR, G_IO_ERROR_TIMED_OUT);  // it is still starting
}

}  // namespace

Result<void> SystemDesktop::open_link(const std::string& url) {
  g_autoptr(GError) error = nullptr;
  if (!g_app_info_launch_default_for_uri(url.c_str(), nullptr, &error)) return fail(error->message);
  return {};
}

Result<void> SystemDesktop::open_path(const Path& path) {
  return open_link(file_url(path));
}

Result<void> SystemDesktop::reveal_path(const Path& path) {
  return select_in_file_manager(file_url(path)) ? Result<void>() : open_path(path.parent_path());
}

}  // namespace orvane
