#pragma once

#include <gtk/gtk.h>

#include "shell/window.h"

namespace orvane {

// Moves or resizes a window with the pointer once its page has asked for that. The window manager does the work, except
// for a dock, which it neither moves nor focuses.
class PointerDrag {
 public:
  PointerDrag(GtkWindow* window, GtkWidget* view, Size minimum_size);
  ~PointerDrag() { g_signal_handlers_disconnect_by_data(view_, this); }

  // Without an edge the whole window moves.
  void start(std::optional<Edge> edge);

 private:
  void follow(Point pointer);
  gboolean on_press(GdkEventButton* event);
  gboolean on_motion(GdkEventMotion* event);

  GtkWindow* window_;
  GtkWidget* view_;
  Size minimum_size_;
  Point pressed_at_;
  guint32 press_time_ = GDK_CURRENT_TIME;
  Rect window_at_press_;
  bool following_ = false;
  std::optional<Edge> edge_;
};

bool is_dock(GtkWindow* window);
// In logical pixels.
Rect place_of(GtkWindow* window);

}  // namespace orvane
