#pragma once

#include <gtk/gtk.h>

#include "shell/backend.h"

namespace orvane {

// Reports files dragged over a web view with their paths, which WebKit would keep from the page.
// Lives no longer than the widget.
class FileDropTarget {
 public:
  FileDropTarget(BackendHost& host, std::string label, GtkWidget* widget);
  ~FileDropTarget() { g_signal_handlers_disconnect_by_data(widget_, this); }

 private:
  gboolean on_motion(GdkDragContext* drag, int x, int y, guint time);
  void on_leave(GdkDragContext* drag, guint time);
  gboolean on_drop(GdkDragContext* drag, int x, int y, guint time);
  void on_data(GdkDragContext* drag, int x, int y, GtkSelectionData* data, guint info, guint time);

  BackendHost& host_;
  std::string label_;
  GtkWidget* widget_;
  bool inside_ = false;
  std::optional<Point> dropped_at_;
};

}  // namespace orvane
