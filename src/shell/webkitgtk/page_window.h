#pragma once

#include "shell/webkitgtk/file_drop.h"
#include "shell/webkitgtk/page_view.h"
#include "shell/webkitgtk/pointer_drag.h"

namespace orvane {

class PageWindow;

// What the windows share.
struct WindowGroup {
  Backend& backend;
  BackendHost& host;
  WebContexts contexts;
  std::vector<PageWindow*> windows;
  // While the first window's page comes up it has the web process to itself, and the other windows stay empty.
  bool first_page_starting = false;
};

class PageWindow final : public Window {
 public:
  PageWindow(WindowGroup& group, WindowOptions options);
  ~PageWindow() override;

  WindowState state() const override;
  NativeWindow native_handle() override;
  void show() override;
  void hide() override;
  void focus() override;
  void set_minimized(bool minimized) override;
  void set_maximized(bool maximized) override;
  void set_logical_position(Point position) override;
  void set_physical_position(Point position) override;
  void set_logical_size(Size size) override;
  void set_always_on_top(bool on_top) override;
  void set_skip_taskbar(bool skip) override;
  void set_widget_layer(WidgetLayer layer) override;
  void set_dark_frame(bool) override {}  // a frameless X11 window has nothing to style
  void start_drag() override;
  void start_resize(Edge edge) override;
  void post_to_page(const std::string& message) override;

 private:
  // Everything that is made anew when the web process has crashed.
  struct Content {
    Content(PageWindow& owner, WebKitWebContext* context, WebKitWebView* related);
    PageView page;
    FileDropTarget drops;
    PointerDrag drag;
    bool crashed = false;
  };

  GtkWidget* widget() const { return GTK_WIDGET(window_); }
  bool has_page() const { return content_ && !content_->crashed; }
  void load_page();
  void load_missing_pages_soon();
  void on_load_changed(WebKitLoadEvent event);
  void sink_if_dock();
  gboolean on_possibly_raised(GdkEvent* event);
  void on_web_process_ended(WebKitWebProcessTerminationReason reason);
  gboolean on_close_request(GdkEvent* event);
  gboolean on_placed(GdkEvent* event);
  gboolean on_unplaced(GdkEvent* event);
  gboolean on_configure(GdkEvent* event);
  gboolean on_focus_change(GdkEventFocus* event);

  WindowGroup& group_;
  const WindowOptions options_;
  GtkWindow* window_;
  std::unique_ptr<Content> content_;
  Rect known_place_;
  bool always_on_top_ = false;
  bool placed_ = false;
};

}  // namespace orvane
