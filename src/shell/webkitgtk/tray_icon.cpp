#include "shell/webkitgtk/tray_icon.h"

// GtkStatusIcon's successors report neither left clicks nor where a click was.
G_GNUC_BEGIN_IGNORE_DEPRECATIONS

namespace orvane {

// Left with the program's name, as the window class of a new icon is: naming it unrealizes the icon's window before
// the window manager has answered its first resize, after which GTK thaws the new window's updates once more than it
// froze them.
TrayIcon::TrayIcon(TrayOptions options) : options_(std::move(options)), icon_(gtk_status_icon_new()) {
  gtk_status_icon_set_title(icon_.get(), options_.id.c_str());
  gtk_status_icon_set_tooltip_text(icon_.get(), options_.tooltip.c_str());
  connect<&TrayIcon::on_release>(icon_.get(), "button-release-event", this);
}

void TrayIcon::set_image(GdkPixbuf* image) {
  gtk_status_icon_set_from_pixbuf(icon_.get(), image);
}

gboolean TrayIcon::on_release(GdkEventButton* event) {
  const MouseButton button = event->button == GDK_BUTTON_PRIMARY     ? MouseButton::Left
                             : event->button == GDK_BUTTON_SECONDARY ? MouseButton::Right
                                                                     : MouseButton::Middle;
  const int scale = gdk_window_get_scale_factor(gdk_get_default_root_window());
  options_.on_click(button, {round_to_i32(event->x_root * scale), round_to_i32(event->y_root * scale)});
  return TRUE;
}

}  // namespace orvane

G_GNUC_END_IGNORE_DEPRECATIONS
