#include "shell/webkitgtk/page_window.h"

#include <gdk/gdkx.h>

namespace orvane {
namespace {

// Lets the first page paint once it has loaded, and keeps a page that crashes as it loads from taking the processor.
constexpr std::chrono::milliseconds loading_delay(500);

void make_transparent(GtkWidget* window) {
  GdkScreen* screen = gtk_widget_get_screen(window);
  if (GdkVisual* visual = gdk_screen_get_rgba_visual(screen)) gtk_widget_set_visual(window, visual);
  gtk_widget_set_app_paintable(window, TRUE);
}

}  // namespace

PageWindow::Content::Content(PageWindow& owner, WebKitWebContext* context, WebKitWebView* related)
    : page(owner.group_.host, owner.options_, context, related),
      drops(owner.group_.host, owner.options_.label, page.widget()),
      drag(owner.window_, page.widget(), owner.options_.minimum_size) {}

PageWindow::PageWindow(WindowGroup& group, WindowOptions wanted)
    : group_(group), options_(std::move(wanted)), window_(GTK_WINDOW(gtk_window_new(GTK_WINDOW_TOPLEVEL))) {
  gtk_window_set_title(window_, options_.title.c_str());
  gtk_window_set_role(window_, options_.label.c_str());
  gtk_window_set_decorated(window_, options_.decorated);
  gtk_window_set_resizable(window_, options_.resizable);
  gtk_widget_set_size_request(widget(), options_.minimum_size.width, options_.minimum_size.height);
  if (options_.transparent) make_transparent(widget());
  if (options_.wallpaper) gtk_window_set_type_hint(window_, GDK_WINDOW_TYPE_HINT_DESKTOP);
  set_skip_taskbar(options_.skip_taskbar);
  set_always_on_top(options_.always_on_top);
  if (options_.widget_layer) set_widget_layer(*options_.widget_layer);
  set_logical_size(options_.size);
  options_.position ? set_logical_position(*options_.position) : gtk_window_set_position(window_, GTK_WIN_POS_CENTER);
  known_place_ = place_of(window_);

  connect<&PageWindow::on_close_request>(window_, "delete-event", this);
  connect<&PageWindow::on_configure>(window_, "configure-event", this);
  connect<&PageWindow::on_focus_change>(window_, "focus-in-event", this);
  connect<&PageWindow::on_focus_change>(window_, "focus-out-event", this);
  connect<&PageWindow::on_possibly_raised>(window_, "map-event", this);
  connect<&PageWindow::on_placed>(window_, "map-event", this);
  connect<&PageWindow::on_unplaced>(window_, "unmap-event", this);
  if (!group_.first_page_starting) load_page();
  if (group_.windows.empty()) group_.first_page_starting = options_.visible;
  group_.windows.push_back(this);

  // The window manager reads this as the window first appears, and a user time of 0 tells it to leave the focus
  // where it is. Turning it off on a window that has just been shown would still reach it in time.
  gtk_window_set_focus_on_map(window_, options_.focused);
  if (options_.visible) show();
  // A window that the user opened takes the keyboard, also from a hotkey whose press GTK never saw.
  if (options_.visible && options_.focused) focus();
}

PageWindow::~PageWindow() {
  std::erase(group_.windows, this);
  g_signal_handlers_disconnect_by_data(window_, this);
  content_.reset();
  gtk_widget_destroy(widget());
}

// All our own pages share one web process, which takes less than a third of the memory.
void PageWindow::load_page() {
  WebKitWebView* related = nullptr;
  for (const PageWindow* other : group_.windows) {
    if (!options_.remote && !other->options_.remote && other->has_page()) related = other->content_->page.view();
  }
  content_.reset();
  content_ =
      std::make_unique<Content>(*this, options_.remote ? group_.contexts.remote() : group_.contexts.own(), related);
  GtkWidget* view = content_->page.widget();
  connect<&PageWindow::on_web_process_ended>(view, "web-process-terminated", this);
  connect<&PageWindow::on_possibly_raised>(view, "button-press-event", this);
  connect<&PageWindow::on_load_changed>(view, "load-changed", this);
  gtk_container_add(GTK_CONTAINER(window_), view);
  gtk_widget_show(view);
  gtk_widget_grab_focus(view);
}

// A plain reload would give each page a process of its own.
void PageWindow::on_web_process_ended(WebKitWebProcessTerminationReason) {
  content_->crashed = true;
  load_missing_pages_soon();
}

void PageWindow::on_load_changed(WebKitLoadEvent event) {
  if (event == WEBKIT_LOAD_FINISHED && group_.first_page_starting) load_missing_pages_soon();
}

void PageWindow::load_missing_pages_soon() {
  group_.backend.post_after(loading_delay, [&group = group_] {
    group.first_page_starting = false;
    for (PageWindow* window : group.windows) {
      if (!window->has_page()) window->load_page();
    }
  });
}

void PageWindow::start_drag() {
  if (has_page()) content_->drag.start(std::nullopt);
}

void PageWindow::start_resize(Edge edge) {
  if (has_page()) content_->drag.start(edge);
}

void PageWindow::post_to_page(const std::string& message) {
  if (has_page()) content_->page.post(message);
}

WindowState PageWindow::state() const {
  GdkWindow* native = gtk_widget_get_window(widget());
  const int flags = native ? gdk_window_get_state(native) : 0;
  const int scale = gtk_widget_get_scale_factor(widget());
  Rect outer = place_of(window_), inner = outer;
  if (native && options_.decorated) {
    GdkRectangle frame;
    gdk_window_get_frame_extents(native, &frame);
    outer = {frame.x, frame.y, frame.width, frame.height};
    gdk_window_get_origin(native, &inner.x, &inner.y);
  }
  return {.outer = to_physical(outer, scale),
          .inner = to_physical(inner, scale),
          .scale_factor = static_cast<double>(scale),
          .visible = gtk_widget_get_visible(widget()) != FALSE,
          .focused = gtk_window_is_active(window_) != FALSE,
          .minimized = (flags & GDK_WINDOW_STATE_ICONIFIED) != 0,
          .maximized = (flags & GDK_WINDOW_STATE_MAXIMIZED) != 0,
          .always_on_top = always_on_top_};
}

NativeWindow PageWindow::native_handle() {
  gtk_widget_realize(widget());
  return GDK_WINDOW_XID(gtk_widget_get_window(widget()));
}

// The window manager forgets a hidden window, so each showing says again where and how it lies.
void PageWindow::show() {
  if (gtk_widget_get_visible(widget())) return;
  if (is_dock(window_) || options_.wallpaper) gtk_window_stick(window_);
  gtk_window_set_keep_below(window_, is_dock(window_));
  gtk_window_set_keep_above(window_, always_on_top_);
  gtk_widget_show(widget());
}

void PageWindow::hide() {
  if (!gtk_widget_get_visible(widget())) return;
  const Rect place = place_of(window_);
  gtk_widget_hide(widget());
  set_logical_position(place.position());
}

void PageWindow::focus() {
  if (!gtk_widget_get_visible(widget())) return;
  // Without a fresh time stamp the window manager takes this for focus stealing.
  gtk_window_present_with_time(window_, gdk_x11_get_server_time(gtk_widget_get_window(widget())));
}

void PageWindow::set_minimized(bool minimized) {
  minimized ? gtk_window_iconify(window_) : gtk_window_deiconify(window_);
}

void PageWindow::set_maximized(bool maximized) {
  maximized ? gtk_window_maximize(window_) : gtk_window_unmaximize(window_);
}

void PageWindow::set_logical_position(Point position) {
  gtk_window_set_position(window_, GTK_WIN_POS_NONE);
  gtk_window_move(window_, position.x, position.y);
}

void PageWindow::set_physical_position(Point position) {
  set_logical_position(to_logical({position.x, position.y}, gtk_widget_get_scale_factor(widget())).position());
}

void PageWindow::set_logical_size(Size size) {
  // A window that the user cannot resize takes the size it requests.
  if (!options_.resizable) gtk_widget_set_size_request(widget(), size.width, size.height);
  gtk_window_resize(window_, std::max(size.width, 1), std::max(size.height, 1));
}

void PageWindow::set_always_on_top(bool on_top) {
  always_on_top_ = on_top;
  gtk_window_set_keep_above(window_, on_top);
}

void PageWindow::set_skip_taskbar(bool skip) {
  gtk_window_set_skip_taskbar_hint(window_, skip);
  gtk_window_set_skip_pager_hint(window_, skip);
}

// "Show desktop" hides every window but docks; one kept below lies under ordinary windows.
void PageWindow::set_widget_layer(WidgetLayer layer) {
  set_always_on_top(layer == WidgetLayer::Topmost);
  const auto type = layer == WidgetLayer::Desktop ? GDK_WINDOW_TYPE_HINT_DOCK : GDK_WINDOW_TYPE_HINT_NORMAL;
  if (type == gtk_window_get_type_hint(window_)) return sink_if_dock();
  // The window manager reads the type only when a window appears.
  const bool was_visible = gtk_widget_get_visible(widget());
  hide();
  gtk_window_set_type_hint(window_, type);
  if (was_visible) show();
}

// Some window managers put such a dock among the ordinary windows, and raise it when it appears or is clicked.
void PageWindow::sink_if_dock() {
  if (is_dock(window_) && gtk_widget_get_mapped(widget())) gdk_window_lower(gtk_widget_get_window(widget()));
}

gboolean PageWindow::on_possibly_raised(GdkEvent*) {
  sink_if_dock();
  return FALSE;
}

gboolean PageWindow::on_close_request(GdkEvent*) {
  group_.host.on_close_requested(options_.label);
  return TRUE;
}

// Until the window manager has placed and mapped a window, the place that GTK reads may be that of a frame still
// at the corner of the screen. Such a place is never reported, so it is never stored.
gboolean PageWindow::on_placed(GdkEvent*) {
  placed_ = true;
  return on_configure(nullptr);
}

gboolean PageWindow::on_unplaced(GdkEvent*) {
  placed_ = false;
  return FALSE;
}

gboolean PageWindow::on_configure(GdkEvent*) {
  if (!placed_ || !gtk_widget_get_visible(widget())) return FALSE;
  const Rect before = std::exchange(known_place_, place_of(window_));
  if (before.position() != known_place_.position()) group_.host.on_window_event(options_.label, WindowEvent::Moved);
  if (before.size() != known_place_.size()) group_.host.on_window_event(options_.label, WindowEvent::Resized);
  return FALSE;
}

gboolean PageWindow::on_focus_change(GdkEventFocus* event) {
  // Posted, since the listener may hide the window, which GTK does not expect in the middle of this event.
  group_.backend.post([&host = group_.host, label = options_.label, focused = event->in != 0] {
    host.on_window_event(label, focused ? WindowEvent::Focused : WindowEvent::Blurred);
  });
  return FALSE;
}

}  // namespace orvane
