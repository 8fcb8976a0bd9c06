// Stands in for a file manager: a small window in the top left corner from which the given file can be dragged.

#include <gtk/gtk.h>

static void give_file(GtkWidget*, GdkDragContext*, GtkSelectionData* data, guint, guint, char* path) {
  char* uris[] = {g_filename_to_uri(path, nullptr, nullptr), nullptr};
  gtk_selection_data_set_uris(data, uris);
}

int main(int, char** arguments) {
  gtk_init(nullptr, nullptr);
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_role(GTK_WINDOW(window), "drag_source");
  gtk_window_move(GTK_WINDOW(window), 0, 0);
  gtk_drag_source_set(window, GDK_BUTTON1_MASK, nullptr, 0, GDK_ACTION_COPY);
  gtk_drag_source_add_uri_targets(window);
  g_signal_connect(window, "drag-data-get", G_CALLBACK(give_file), arguments[1]);
  gtk_widget_show(window);
  gtk_main();
}
