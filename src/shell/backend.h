#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/files.h"
#include "base/result.h"
#include "shell/scheme.h"
#include "shell/window.h"

namespace orvane {

using Task = std::function<void()>;

struct Monitor {
  std::string name;
  Rect bounds;  // physical pixels
  Rect work_area;
  double scale_factor = 1;
  // Where its logical pixels are counted from, in physical ones. Windows has no logical desktop, so there each
  // monitor counts from its own corner, and monitors of different scales never share a logical place.
  Point logical_origin;
};

enum class MouseButton { Left, Middle, Right };

struct TrayOptions {
  std::string id;
  std::string tooltip;
  // On the button's release, with the pointer's place in physical pixels.
  std::function<void(MouseButton, Point)> on_click;
};

// What a back end tells the portable half of the shell, always on the event-loop thread. None of these throws.
class BackendHost {
 public:
  virtual ~BackendHost() = default;

  // A text that the bridge script posted. `page_url` is the sending document's address as the web view knows it.
  virtual void on_page_message(const std::string& label, const std::string& page_url, const std::string& message) = 0;
  // `respond` is called once, later, on the event-loop thread.
  virtual void on_scheme_request(SchemeRequest request, std::function<void(SchemeResponse)> respond) = 0;
  virtual void on_window_event(const std::string& label, WindowEvent event) = 0;
  // The back end never closes a window by itself: the host destroys the Window object, on a later turn of the loop.
  virtual void on_close_requested(const std::string& label) = 0;
  virtual void on_file_drag(const std::string& label, bool inside) = 0;
  virtual void on_file_drop(const std::string& label, const std::vector<std::string>& paths, Point css_position) = 0;
  // A text that the page offered at `url` was written to a file called `name`. Only where the back end can tell.
  virtual void on_file_saved(const std::string& label, const std::string& url, const std::string& name) = 0;
  // A log-off or SIGTERM. Returns once everything is stored.
  virtual void on_session_ending() = 0;
  // The web view turned out to be unusable after the start had seemed to succeed.
  virtual void on_start_failed(const std::string& error) = 0;
};

struct BackendOptions {
  // Where the web view may keep its own files.
  Path web_data_dir;
  std::vector<std::string> schemes;
};

// One system's windows, web views and event loop. Only `post` and `post_after` are called from other threads.
class Backend {
 public:
  virtual ~Backend() = default;

  // Called once, first, on the thread that will run the loop.
  virtual Result<void> start(BackendHost& host, const BackendOptions& options) = 0;
  virtual void run() = 0;
  virtual void stop() = 0;
  // Tasks run in the order they were posted.
  virtual void post(Task task) = 0;
  virtual void post_after(std::chrono::milliseconds delay, Task task) = 0;

  // "orvane://localhost" or "http://orvane.localhost".
  virtual std::string page_origin() const = 0;
  // `options.page` is a whole address by now. The back end applies `allows_navigation`; the other hooks are the host's.
  virtual Result<std::unique_ptr<Window>> create_window(const WindowOptions& options) = 0;
  // Shows the application's icon.
  virtual Result<void> create_tray(TrayOptions options) = 0;

  // The primary monitor comes first.
  virtual std::vector<Monitor> monitors() const = 0;
  virtual Point cursor_position() const = 0;

  // Lets a back end without pages observe every broadcast.
  virtual void on_broadcast(const std::string& /*message*/) {}
};

std::unique_ptr<Backend> make_system_backend();

}  // namespace orvane
