// blank-views COUNT: the least that any program on this web view costs. Shows so many blank pages in one web process,
// the first as large as the hub, and prints a line when that one has answered.

#include <webkit2/webkit2.h>

#include <cstdio>
#include <cstdlib>

#include "shell/webkitgtk/web_process_tuning.h"

static void on_title(WebKitWebView*) {
  std::puts("answered");
  std::fflush(stdout);
}

int main(int, char** arguments) {
  // The same processes as ours, so that the difference is what our program and pages add.
  orvane::tune_web_processes();
  gtk_init(nullptr, nullptr);
  WebKitWebView* first = nullptr;
  for (int left = std::atoi(arguments[1]); left > 0; --left) {
    GtkWidget* view = first ? webkit_web_view_new_with_related_view(first) : webkit_web_view_new();
    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_default_size(GTK_WINDOW(window), first ? 270 : 1220, first ? 180 : 790);
    gtk_container_add(GTK_CONTAINER(window), view);
    gtk_widget_show_all(window);
    webkit_web_view_load_html(WEBKIT_WEB_VIEW(view), "<script>document.title = 'here'</script>", nullptr);
    if (first) continue;
    first = WEBKIT_WEB_VIEW(view);
    g_signal_connect(first, "notify::title", G_CALLBACK(on_title), nullptr);
  }
  gtk_main();
}
