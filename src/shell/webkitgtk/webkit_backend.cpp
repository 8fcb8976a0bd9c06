/*
 * Runs the shell on GTK and WebKitGTK under X11. Construction only prepares the environment that
 * web processes inherit; start opens the display and connects the host to videos, windows and
 * signals, and has to succeed before windows are created. After that run holds the GTK main loop,
 * which also carries out posted tasks. The icon is fetched through the host's own scheme handler
 * and may come before or after the tray, so both paths set the image.
 */
#include "shell/webkitgtk/webkit_backend.h"

#include <glib-unix.h>

#include <csignal>

#include "base/product.h"
#include "shell/webkitgtk/page_window.h"
#include "shell/webkitgtk/tray_icon.h"
#include "shell/webkitgtk/video_socket.h"
#include "shell/webkitgtk/web_process_tuning.h"

namespace orvane {
namespace {

// Removing the source makes each task run once, which holds for the signal handlers too. GLib then
// calls delete_task.
gboolean run_task(gpointer task) {
  (*static_cast<Task*>(task))();
  return G_SOURCE_REMOVE;
}

// GLib calls this whenever the source is destroyed, so a task that never ran is freed as well.
void delete_task(gpointer task) {
  delete static_cast<Task*>(task);
}

Monitor describe(GdkMonitor* monitor) {
  const int scale = gdk_monitor_get_scale_factor(monitor);
  // GDK measures in logical pixels: at scale 2, a width of 1920 stands for 3840 physical ones.
  const auto physical = [&](void (*ask)(GdkMonitor*, GdkRectangle*)) {
    GdkRectangle area;
    ask(monitor, &area);
    return to_physical({area.x, area.y, area.width, area.height}, scale);
  };
  const char* model = gdk_monitor_get_model(monitor);
  return {model ? model : "", physical(gdk_monitor_get_geometry), physical(gdk_monitor_get_workarea),
          static_cast<double>(scale)};
}

Owned<GdkPixbuf> decode_icon(const std::string& png) {
  constexpr int side = 128;  // a larger one does not fit a window property
  const Owned<GInputStream> stream(
      g_memory_input_stream_new_from_data(png.data(), static_cast<gssize>(png.size()), nullptr));
  // The aspect ratio is kept, so 256 by 128 becomes 128 by 64. Data that is no image gives null,
  // which use_icon ignores.
  return Owned<GdkPixbuf>(gdk_pixbuf_new_from_stream_at_scale(stream.get(), side, side, TRUE, nullptr, nullptr));
}

class WebKitBackend final : public Backend {
 public:
  explicit WebKitBackend(std::function<void(WebKitWebContext*)> adjust_context)
      : adjust_context_(std::move(adjust_context)) {
    // videos_ has been constructed by now, so the variables of both are set before start brings up
    // GTK.
    tune_web_processes();
  }

  Result<void> start(BackendHost& host, const BackendOptions& options) override {
    g_set_prgname("orvane");
    g_set_application_name(std::string(product::name).c_str());
    // Only X11 lets a program place and layer its own windows.
    gdk_set_allowed_backends("x11");
    // The choice of X11 counts only if made before this call. Unlike gtk_init, it reports a
    // missing display instead of ending the process.
    if (!gtk_init_check(nullptr, nullptr)) return fail("cannot open the X display");

    videos_.answer_from(host);
    group_.reset(new WindowGroup{*this, host, {host, options}});
    if (adjust_context_) adjust_context_(group_->contexts.own());
    // GLib runs these from the main loop and not inside the signal handler, so the host may do
    // ordinary work there.
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
      g_unix_signal_add_full(G_PRIORITY_DEFAULT, signal, run_task, new Task([&host] { host.on_session_ending(); }),
                             delete_task);
    }
    host.on_scheme_request({.scheme = std::string(product::page_scheme), .path = "/brand-logo.png"},
                           [this](const SchemeResponse& logo) { use_icon(decode_icon(logo.body)); });
    return {};
  }

  void run() override { gtk_main(); }

  void stop() override {
    gtk_main_quit();
    // An open dialog runs a loop of its own, which would hold the main one up.
    GList* windows = gtk_window_list_toplevels();
    g_list_foreach(
        windows, [](gpointer window, gpointer) { gtk_widget_hide(GTK_WIDGET(window)); }, nullptr);
    // The list is ours to free, but the windows in it are not.
    g_list_free(windows);
  }

  void post(Task task) override {
    // Default priority, not idle priority, so a steady flow of events or redraws does not starve
    // the tasks.
    g_idle_add_full(G_PRIORITY_DEFAULT, run_task, new Task(std::move(task)), delete_task);
  }

  void post_after(std::chrono::milliseconds delay, Task task) override {
    g_timeout_add_full(G_PRIORITY_DEFAULT, static_cast<guint>(delay.count()), run_task, new Task(std::move(task)),
                       delete_task);
  }

  std::string page_origin() const override { return own_origin; }

  Result<std::unique_ptr<Window>> create_window(const WindowOptions& options) override {
    return std::make_unique<PageWindow>(*group_, options);
  }

  Result<void> create_tray(TrayOptions options) override {
    // The logo may not have been decoded yet; use_icon then sets the image later.
    tray_.emplace(std::move(options)).set_image(icon_.get());
    return {};
  }

  std::vector<Monitor> monitors() const override {
    GdkDisplay* display = gdk_display_get_default();
    std::vector<Monitor> all;
    for (int number = 0; number < gdk_display_get_n_monitors(display); ++number) {
      GdkMonitor* monitor = gdk_display_get_monitor(display, number);
      // The primary monitor goes to the front: A, B (primary), C are listed as B, A, C.
      all.insert(gdk_monitor_is_primary(monitor) ? all.begin() : all.end(), describe(monitor));
    }
    return all;
  }

  Point cursor_position() const override {
    // A rectangle of no size, only to pass the point through to_physical.
    Rect at;
    gdk_device_get_position(gdk_seat_get_pointer(gdk_display_get_default_seat(gdk_display_get_default())), nullptr,
                            &at.x, &at.y);
    return to_physical(at, gdk_window_get_scale_factor(gdk_get_default_root_window())).position();
  }

 private:
  void use_icon(Owned<GdkPixbuf> icon) {
    if (!icon) return;
    icon_ = std::move(icon);
    gtk_window_set_default_icon(icon_.get());
    if (tray_) tray_->set_image(icon_.get());
  }

  std::function<void(WebKitWebContext*)> adjust_context_;
  VideoSocket videos_;
  // Null until start has built it, and create_window dereferences it.
  std::unique_ptr<WindowGroup> group_;
  Owned<GdkPixbuf> icon_;
  std::optional<TrayIcon> tray_;
};

}  // namespace

std::unique_ptr<Backend> make_webkit_backend(std::function<void(WebKitWebContext*)> adjust_context) {
  return std::make_unique<WebKitBackend>(std::move(adjust_context));
}

std::unique_ptr<Backend> make_system_backend() {
  return make_webkit_backend(nullptr);
}

}  // namespace orvane
