#include <gtk/gtk.h>
#include <unistd.h>

#include <deque>
#include <functional>
#include <future>
#include <mutex>

#include "base/text.h"
#include "base/unicode.h"
#include "platform/picker_texts.h"
#include "platform/system_desktop.h"

namespace orvane {
namespace {

struct DialogRun {
  std::function<GtkWidget*()> make;
  std::function<void(GtkWidget* dialog, int response)> on_response;
  std::promise<bool> was_shown;

  // No nested loop: the other windows stay alive, and quitting does not wait for the user.
  static gboolean open(gpointer run) {
    auto& self = *static_cast<DialogRun*>(run);
    if (!gdk_display_get_default()) gdk_set_allowed_backends("x11");
    if (!gtk_init_check(nullptr, nullptr)) {
      self.finish(false);
      return G_SOURCE_REMOVE;
    }
    GtkWidget* dialog = self.make();
    g_signal_connect(dialog, "response", G_CALLBACK(close), run);
    gtk_window_set_position(GTK_WINDOW(dialog), GTK_WIN_POS_CENTER);
    gtk_window_present(GTK_WINDOW(dialog));
    return G_SOURCE_REMOVE;
  }

  static void close(GtkWidget* dialog, int response, DialogRun* self) {
    if (self->on_response) self->on_response(dialog, response);
    gtk_widget_destroy(dialog);
    gdk_display_flush(gdk_display_get_default());
    self->finish(true);
  }

  // The waiting thread may destroy this object as soon as the value is set.
  void finish(bool shown) { std::promise(std::move(was_shown)).set_value(shown); }
};

// Runs on their way to the loop. They pass under this lock and not through GLib alone, whose locks the thread
// checker cannot see: to it, every field of a run would seem to be shared without order.
std::mutex waiting_lock;
std::deque<DialogRun*> waiting;

// One call for each run that waits.
gboolean open_next(gpointer) {
  DialogRun* run = nullptr;
  {
    const std::lock_guard held(waiting_lock);
    run = waiting.front();
    waiting.pop_front();
  }
  return DialogRun::open(run);
}

// GTK belongs to the main thread. Another thread waits for its loop; the main thread runs the loop meanwhile.
// False without a display.
bool run_dialog(DialogRun run) {
  auto was_shown = run.was_shown.get_future();
  {
    const std::lock_guard held(waiting_lock);
    waiting.push_back(&run);
  }
  g_idle_add_full(G_PRIORITY_DEFAULT, open_next, nullptr, nullptr);
  while (gettid() == getpid() && was_shown.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
    g_main_context_iteration(nullptr, TRUE);
  }
  return was_shown.get();
}

GtkFileFilter* make_filter(const FileFilter& wanted) {
  GtkFileFilter* filter = gtk_file_filter_new();
  gtk_file_filter_set_name(filter, std::string(wanted.name).c_str());
  for (const auto pattern : split(wanted.patterns, ';')) {
    // Here "*.*" would need a dot, and letter case counts.
    gtk_file_filter_add_pattern(filter, pattern == "*.*" ? "*" : std::string(pattern).c_str());
    gtk_file_filter_add_pattern(filter, ascii_upper(pattern).c_str());
  }
  return filter;
}

}  // namespace

std::vector<std::string> SystemDesktop::pick_files(const std::string& title, std::span<const FileFilter> filters,
                                                   bool several, const Path& folder) {
  std::vector<std::string> picked;
  const auto make = [&] {
    GtkWidget* dialog =
        gtk_file_chooser_dialog_new(title.c_str(), nullptr, GTK_FILE_CHOOSER_ACTION_OPEN, picker_texts::cancel,
                                    GTK_RESPONSE_CANCEL, picker_texts::open, GTK_RESPONSE_ACCEPT, nullptr);
    gtk_dialog_set_default_response(GTK_DIALOG(dialog), GTK_RESPONSE_ACCEPT);
    // Opened on no folder it shows the recent files, and there the key that starts a typed path goes on to an entry
    // that GTK has not yet realized.
    gtk_file_chooser_set_current_folder(GTK_FILE_CHOOSER(dialog), folder.empty() ? g_get_home_dir() : folder.c_str());
    gtk_file_chooser_set_select_multiple(GTK_FILE_CHOOSER(dialog), several);
    for (const auto& filter : filters) gtk_file_chooser_add_filter(GTK_FILE_CHOOSER(dialog), make_filter(filter));
    return dialog;
  };
  const auto on_response = [&](GtkWidget* dialog, int response) {
    if (response != GTK_RESPONSE_ACCEPT) return;
    GSList* names = gtk_file_chooser_get_filenames(GTK_FILE_CHOOSER(dialog));
    for (GSList* name = names; name; name = name->next) picked.push_back(to_valid_utf8(static_cast<char*>(name->data)));
    g_slist_free_full(names, g_free);
  };
  run_dialog({make, on_response});
  return picked;
}

void SystemDesktop::show_error_box(const std::string& title, const std::string& message) {
  const auto make = [&] {
    GtkWidget* dialog = gtk_message_dialog_new(nullptr, GTK_DIALOG_MODAL, GTK_MESSAGE_ERROR, GTK_BUTTONS_OK, "%s",
                                               to_valid_utf8(message).c_str());
    gtk_window_set_title(GTK_WINDOW(dialog), title.c_str());
    return dialog;
  };
  if (!run_dialog({make})) fmt::print(stderr, "{}\n{}\n", title, message);
}

}  // namespace orvane
