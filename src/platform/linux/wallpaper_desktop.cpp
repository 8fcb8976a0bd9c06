/*
 * Places the live wallpaper window on an X11 desktop and tells what other window is in front. GTK
 * moves and sizes our own window, while a separate X connection inspects windows by id. GTK and
 * GDK geometry is in logical units and X geometry in pixels, so rectangles are pixels at this
 * interface and are converted by the window scale at each GTK or GDK call.
 */
#include "platform/wallpaper_desktop.h"

#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <algorithm>

#include "platform/linux/power_supply.h"
#include "platform/linux/still_wallpaper.h"
#include "platform/linux/x11.h"

namespace orvane {
namespace {

// Reads the property as a list of atoms. One that the window lacks reads as empty, so the answer
// is false.
bool lists(const XConnection& x11, XID window, const char* property, const char* atom) {
  return std::ranges::count(x11.property(window, property), static_cast<long>(x11.atom(atom))) > 0;
}

// Nothing when the window is not on the screen.
std::optional<Rect> visible_bounds(const XConnection& x11, XID window) {
  XWindowAttributes attributes{};
  if (!XGetWindowAttributes(x11.get(), window, &attributes) || attributes.map_state != IsViewable) return std::nullopt;
  Rect bounds{0, 0, attributes.width, attributes.height};
  XID child = None;
  // The attributes give a position relative to the parent, which is often the window manager's
  // frame, so the origin is translated to the root window.
  XTranslateCoordinates(x11.get(), window, attributes.root, 0, 0, &bounds.x, &bounds.y, &child);
  return bounds;
}

// On X11 every monitor has the same one.
int scale() {
  return gdk_window_get_scale_factor(gdk_get_default_root_window());
}

Rect bounds_of(GdkMonitor* monitor) {
  GdkRectangle logical{};
  gdk_monitor_get_geometry(monitor, &logical);
  // A monitor of 1920 by 1080 logical units at scale 2 gives 3840 by 2160 pixels.
  return {logical.x * scale(), logical.y * scale(), logical.width * scale(), logical.height * scale()};
}

// Finds the GTK window behind an X id. Another application's window, or one already destroyed,
// gives null, and the callers rely on that to tell ours from foreign ones.
GtkWindow* our_window(XID window) {
  GdkWindow* known = gdk_x11_window_lookup_for_display(gdk_display_get_default(), window);
  gpointer widget = nullptr;
  if (known) gdk_window_get_user_data(known, &widget);
  return GTK_IS_WINDOW(widget) ? GTK_WINDOW(widget) : nullptr;
}

// The window is of the desktop type from its birth, so the window manager keeps it at the bottom.
class X11Desktop final : public WallpaperDesktop {
 public:
  Rect screen_rect(bool all_monitors) override {
    GdkDisplay* screens = gdk_display_get_default();
    GdkMonitor* primary = gdk_display_get_primary_monitor(screens);
    // X11 need not have a primary monitor, so the first one stands in.
    if (!primary) primary = gdk_display_get_monitor(screens, 0);
    // The root window spans all monitors. It also serves when GDK knows no monitor, and an empty
    // rectangle is the last resort.
    return primary && !all_monitors ? bounds_of(primary) : visible_bounds(x11_, x11_.root()).value_or(Rect());
  }

  Result<std::string> embed_in_desktop(NativeWindow native, Rect rect) override {
    GtkWindow* window = our_window(native);
    if (!window) return fail("Không tìm thấy cửa sổ hình nền động.");
    const Rect logical = to_logical(rect, scale());
    // The request sets the minimum size, and a window that is not resizable goes by it; the resize
    // below can also shrink a resizable one.
    gtk_widget_set_size_request(GTK_WIDGET(window), logical.width, logical.height);
    gtk_window_resize(window, logical.width, logical.height);
    gtk_window_move(window, logical.x, logical.y);
    return "x11-desktop";
  }

  bool is_destroyed(NativeWindow window) override { return !our_window(window); }
  // Nothing is reparented, so a window counts as embedded while it is viewable.
  bool is_embedded(NativeWindow window) override { return visible_bounds(x11_, window).has_value(); }

  // Closing the window uncovers the desktop's own wallpaper.
  void remove_from_desktop(NativeWindow) override {}
  void restore_still_wallpaper() override {}

  // Gives nothing when no window is active, when the active one is ours, a desktop or a panel, or
  // when it can't be seen.
  std::optional<ForegroundWindow> foreign_foreground_window() override {
    const auto named = x11_.property(x11_.root(), "_NET_ACTIVE_WINDOW");
    // The window may close after this read. The later queries then come back empty and the result
    // is nothing or a window without those states.
    const XID active = named.empty() ? None : named.front();
    if (active == None || our_window(active)) return std::nullopt;
    const auto has_type = [&](const char* type) { return lists(x11_, active, "_NET_WM_WINDOW_TYPE", type); };
    const auto has_state = [&](const char* state) { return lists(x11_, active, "_NET_WM_STATE", state); };
    if (has_type("_NET_WM_WINDOW_TYPE_DESKTOP") || has_type("_NET_WM_WINDOW_TYPE_DOCK")) return std::nullopt;
    const auto bounds = visible_bounds(x11_, active);
    if (!bounds || has_state("_NET_WM_STATE_HIDDEN")) return std::nullopt;

    const Rect logical = to_logical(*bounds, scale());
    // The window's centre picks the monitor: with two monitors 1920 wide side by side, a window at
    // x 1900 and 400 wide has its centre at 2100, so it belongs to the second.
    GdkMonitor* monitor = gdk_display_get_monitor_at_point(gdk_display_get_default(), logical.x + logical.width / 2,
                                                           logical.y + logical.height / 2);
    // Both directions are needed, so a window stretched only in height does not count as
    // maximized.
    return ForegroundWindow{*bounds, monitor ? std::optional(bounds_of(monitor)) : std::nullopt,
                            has_state("_NET_WM_STATE_MAXIMIZED_VERT") && has_state("_NET_WM_STATE_MAXIMIZED_HORZ")};
  }

  bool is_on_battery() override { return runs_on_battery("/sys/class/power_supply"); }
  Result<void> set_desktop_wallpaper(const Path& image) override { return set_still_wallpaper(image); }
  std::optional<Path> app_packages_folder() override { return std::nullopt; }

 private:
  // Not GTK's: another application's window may be gone at any moment, which X reports as an error.
  XConnection x11_;
};

}  // namespace

std::unique_ptr<WallpaperDesktop> make_system_wallpaper_desktop() {
  return std::make_unique<X11Desktop>();
}

}  // namespace orvane
