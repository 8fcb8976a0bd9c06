/*
 * A button press on the page's view records the pointer, the time and the window's place, and a
 * later start() works from that record, so a drag begins where the button went down and not where
 * the pointer is when the page's call arrives. An ordinary window is then handed to the window
 * manager. A dock is moved here instead: on_motion passes the pointer to follow() for as long as
 * the left button is held.
 */
#include "shell/webkitgtk/pointer_drag.h"

#include <gdk/gdkx.h>

#include "shell/webkitgtk/glib_support.h"

namespace orvane {
namespace {

struct EdgeMotion {
  GdkWindowEdge edge;
  int horizontal;  // -1 moves the left side, 1 the right one
  int vertical;
};

// In the order of `Edge`.
constexpr EdgeMotion edge_motions[] = {{GDK_WINDOW_EDGE_NORTH, 0, -1}, {GDK_WINDOW_EDGE_NORTH_EAST, 1, -1},
                                       {GDK_WINDOW_EDGE_EAST, 1, 0},   {GDK_WINDOW_EDGE_SOUTH_EAST, 1, 1},
                                       {GDK_WINDOW_EDGE_SOUTH, 0, 1},  {GDK_WINDOW_EDGE_SOUTH_WEST, -1, 1},
                                       {GDK_WINDOW_EDGE_WEST, -1, 0},  {GDK_WINDOW_EDGE_NORTH_WEST, -1, -1}};

}  // namespace

bool is_dock(GtkWindow* window) {
  return gtk_window_get_type_hint(window) == GDK_WINDOW_TYPE_HINT_DOCK;
}

Rect place_of(GtkWindow* window) {
  Rect place;
  gtk_window_get_position(window, &place.x, &place.y);
  gtk_window_get_size(window, &place.width, &place.height);
  return place;
}

PointerDrag::PointerDrag(GtkWindow* window, GtkWidget* view, Size minimum_size)
    : window_(window), view_(view), minimum_size_(minimum_size) {
  connect<&PointerDrag::on_press>(view, "button-press-event", this);
  connect<&PointerDrag::on_motion>(view, "motion-notify-event", this);
}

void PointerDrag::start(std::optional<Edge> edge) {
  GdkWindow* root = gdk_get_default_root_window();
  Point pointer;
  GdkModifierType buttons{};
  gdk_window_get_device_position(root, gdk_seat_get_pointer(gdk_display_get_default_seat(gdk_window_get_display(root))),
                                 &pointer.x, &pointer.y, &buttons);
  // The page's call comes a moment after the press. Were the button up by now, the window would stick to the pointer.
  if (!(buttons & GDK_BUTTON1_MASK)) return;

  if (is_dock(window_)) {
    following_ = true;
    edge_ = edge;
    // Makes up at once for the way the pointer has gone since the press, without waiting for the
    // next motion.
    follow(pointer);
  } else if (edge) {
    gtk_window_begin_resize_drag(window_, edge_motions[static_cast<int>(*edge)].edge, GDK_BUTTON_PRIMARY, pressed_at_.x,
                                 pressed_at_.y, press_time_);
  } else {
    gtk_window_begin_move_drag(window_, GDK_BUTTON_PRIMARY, pressed_at_.x, pressed_at_.y, press_time_);
  }
}

// Measures from the place at the press and not from the current one, so skipped or late motion
// events leave no error behind.
void PointerDrag::follow(Point pointer) {
  const Point moved{pointer.x - pressed_at_.x, pointer.y - pressed_at_.y};
  const Rect& from = window_at_press_;
  if (!edge_) return gtk_window_move(window_, from.x + moved.x, from.y + moved.y);

  const EdgeMotion& motion = edge_motions[static_cast<int>(*edge_)];
  // Pulling the left side of a 400 wide window 30 to the right gives 400 + -1 * 30 = 370. The 1
  // keeps the size positive when the minimum is 0.
  const int width = std::max({from.width + motion.horizontal * moved.x, minimum_size_.width, 1});
  const int height = std::max({from.height + motion.vertical * moved.y, minimum_size_.height, 1});
  gtk_window_resize(window_, width, height);
  // The opposite side stays put: with the right side at 500, a width of 370 starts at x 130.
  // Taking the clamped width here stops a window at its minimum instead of pushing it along.
  gtk_window_move(window_, motion.horizontal < 0 ? from.right() - width : from.x,
                  motion.vertical < 0 ? from.bottom() - height : from.y);
}

gboolean PointerDrag::on_press(GdkEventButton* event) {
  // No release is watched, so a new press also ends a drag that saw no motion after its release.
  following_ = false;
  pressed_at_ = {round_to_i32(event->x_root), round_to_i32(event->y_root)};
  press_time_ = event->time;
  window_at_press_ = place_of(window_);
  if (is_dock(window_)) {
    GdkWindow* native = gtk_widget_get_window(GTK_WIDGET(window_));
    GdkDisplay* display = gdk_window_get_display(native);
    gdk_x11_display_error_trap_push(display);  // the window may have been hidden meanwhile
    XSetInputFocus(GDK_DISPLAY_XDISPLAY(display), GDK_WINDOW_XID(native), RevertToParent, event->time);
    gdk_x11_display_error_trap_pop_ignored(display);
  }
  return FALSE;
}

gboolean PointerDrag::on_motion(GdkEventMotion* event) {
  following_ = following_ && (event->state & GDK_BUTTON1_MASK);
  if (following_) follow({round_to_i32(event->x_root), round_to_i32(event->y_root)});
  return following_;
}

}  // namespace orvane
