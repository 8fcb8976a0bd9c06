// blank-views COUNT [text]: the least that any program on this web view costs. Shows so many blank pages in one web
// process, the first as large as the hub, and prints a line when that one has answered. With "text" the first page
// writes lines of numbers, so that one can also tell when a page is first painted.

#include <webkit2/webkit2.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "shell/webkitgtk/web_process_tuning.h"

static void on_title(WebKitWebView*) {
  std::puts("answered");
  std::fflush(stdout);
}

constexpr char blank_page[] = "<script>document.title = 'here'</script>";
constexpr char page_of_text[] =
    "<body style='font: 14px sans-serif'><script>document.title = 'here';"
    "document.write(Array.from({ length: 4000 }, (_, n) => n % 97).join(' '))</script>";

int main(int count, char** arguments) {
  // The same processes as ours, so that the difference is what our program and pages add.
  orvane::tune_web_processes();
  gtk_init(nullptr, nullptr);
  const bool text = count > 2 && std::string_view(arguments[2]) == "text";
  WebKitWebView* first = nullptr;
  for (int left = std::atoi(arguments[1]); left > 0; --left) {
    GtkWidget* view = first ? webkit_web_view_new_with_related_view(first) : webkit_web_view_new();
    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_default_size(GTK_WINDOW(window), first ? 270 : 1220, first ? 180 : 790);
    gtk_container_add(GTK_CONTAINER(window), view);
    gtk_widget_show_all(window);
    webkit_web_view_load_html(WEBKIT_WEB_VIEW(view), text && !first ? page_of_text : blank_page, nullptr);
    if (first) continue;
    first = WEBKIT_WEB_VIEW(view);
    g_signal_connect(first, "notify::title", G_CALLBACK(on_title), nullptr);
  }
  gtk_main();
}
