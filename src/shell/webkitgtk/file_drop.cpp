/*
 * Follows a drag of files over a web view through GTK's signals and tells the host when it enters,
 * leaves or drops. A drop only requests the data; on_data turns it into paths when it arrives.
 * Drags that bring no files are left to the web view.
 */
#include "shell/webkitgtk/file_drop.h"

#include "shell/webkitgtk/glib_support.h"

namespace orvane {

static GdkAtom uri_list() {
  return gdk_atom_intern_static_string("text/uri-list");
}

static bool brings_files(GdkDragContext* drag) {
  // A source widget means that the drag began in this application.
  return !gtk_drag_get_source_widget(drag) && g_list_find(gdk_drag_context_list_targets(drag), uri_list());
}

FileDropTarget::FileDropTarget(BackendHost& host, std::string label, GtkWidget* widget)
    : host_(host), label_(std::move(label)), widget_(widget) {
  connect<&FileDropTarget::on_motion>(widget, "drag-motion", this);
  connect<&FileDropTarget::on_leave>(widget, "drag-leave", this);
  connect<&FileDropTarget::on_drop>(widget, "drag-drop", this);
  connect<&FileDropTarget::on_data>(widget, "drag-data-received", this);
}

gboolean FileDropTarget::on_motion(GdkDragContext* drag, int, int, guint time) {
  if (!brings_files(drag)) return FALSE;
  // Motion signals come repeatedly, but only the first of a visit is reported.
  if (!std::exchange(inside_, true)) host_.on_file_drag(label_, true);
  gdk_drag_status(drag, GDK_ACTION_COPY, time);
  return TRUE;
}

void FileDropTarget::on_leave(GdkDragContext*, guint) {
  if (!std::exchange(inside_, false)) return;
  g_signal_stop_emission_by_name(widget_, "drag-leave");
  host_.on_file_drag(label_, false);
}

gboolean FileDropTarget::on_drop(GdkDragContext* drag, int x, int y, guint time) {
  if (!brings_files(drag)) return FALSE;
  // Marks the data as requested by us; on_data leaves any other data to the web view.
  dropped_at_ = Point{x, y};
  gtk_drag_get_data(widget_, drag, uri_list(), time);
  return TRUE;
}

void FileDropTarget::on_data(GdkDragContext* drag, int, int, GtkSelectionData* data, guint, guint time) {
  const auto at = std::exchange(dropped_at_, {});
  if (!at) return;
  g_signal_stop_emission_by_name(widget_, "drag-data-received");
  const std::unique_ptr<char*, decltype(&g_strfreev)> uris(gtk_selection_data_get_uris(data), g_strfreev);
  std::vector<std::string> paths;
  for (char** uri = uris.get(); uri && *uri; ++uri) {
    // A URI that names no local file gives null and is skipped. If none is left, the drag finishes
    // as failed and nothing is reported.
    if (char* path = g_filename_from_uri(*uri, nullptr, nullptr)) paths.push_back(take_text(path));
  }
  gtk_drag_finish(drag, !paths.empty(), FALSE, time);
  if (!paths.empty()) host_.on_file_drop(label_, paths, *at);
}

}  // namespace orvane
