#pragma once

#include <functional>
#include <optional>
#include <string>

#include "base/geometry.h"
#include "platform/native_window.h"

namespace orvane {

enum class WindowEvent { Moved, Resized, Focused, Blurred, Destroyed };

// Where a widget lies. Desktop: under ordinary windows, and still there after "show desktop".
enum class WidgetLayer { Ordinary, Desktop, Topmost };

enum class Edge { North, NorthEast, East, SouthEast, South, SouthWest, West, NorthWest };

struct WindowOptions {
  std::string label;
  std::string title;
  // A route such as "index.html#hub", or the address of a remote page.
  std::string page;
  // A remote page shares nothing with our own and gets no call channel.
  bool remote = false;

  // In logical pixels. Without a position the window is centred.
  Size size;
  Size minimum_size;
  std::optional<Point> position;

  bool visible = true;
  bool focused = true;
  bool resizable = true;
  bool decorated = false;
  bool transparent = true;
  bool always_on_top = false;
  bool skip_taskbar = true;
  std::optional<WidgetLayer> widget_layer;
  // Will be put behind the desktop's icons, which on X11 must be known before the window is first shown.
  bool wallpaper = false;

  // All three run on the event-loop thread. Left empty, they allow everything and hear nothing.
  std::function<bool(const std::string& url)> allows_navigation;
  std::function<bool()> allows_close;
  std::function<void(WindowEvent)> on_event;
};

struct WindowState {
  // Physical pixels; inner and outer differ only for a decorated window.
  Rect outer;
  Rect inner;
  double scale_factor = 1;
  // That of its monitor: see Monitor.
  Point logical_origin;
  bool visible = false;
  bool focused = false;
  bool minimized = false;
  bool maximized = false;
  bool always_on_top = false;
};

// A native window that shows one page. Used on the event-loop thread only: see Shell::with_window.
// The window exists as soon as it is made; its web view may follow later, and nothing asked meanwhile is lost.
class Window {
 public:
  virtual ~Window() = default;

  virtual WindowState state() const = 0;
  virtual NativeWindow native_handle() = 0;

  // Does not take the focus.
  virtual void show() = 0;
  virtual void hide() = 0;
  // Raises the window to the foreground and gives it the keyboard.
  virtual void focus() = 0;
  virtual void set_minimized(bool minimized) = 0;
  virtual void set_maximized(bool maximized) = 0;

  virtual void set_logical_position(Point position) = 0;
  virtual void set_physical_position(Point position) = 0;
  virtual void set_logical_size(Size size) = 0;
  virtual void set_always_on_top(bool on_top) = 0;
  virtual void set_skip_taskbar(bool skip) = 0;
  virtual void set_widget_layer(WidgetLayer layer) = 0;
  virtual void set_dark_frame(bool dark) = 0;

  // Follow the pointer while its button stays down.
  virtual void start_drag() = 0;
  virtual void start_resize(Edge edge) = 0;

  // Hands one JSON text to the bridge script. Dropped unless the top frame shows a page of our own origin.
  virtual void post_to_page(const std::string& message) = 0;
};

}  // namespace orvane
