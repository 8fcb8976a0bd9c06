#pragma once

#include <memory>

#include "json/json.h"
#include "shell/backend.h"

namespace orvane {

struct Invocation;
struct PackedPages;

// Takes a call of one of the application's commands, on the event-loop thread. False when there is no such command.
using CommandHandler = std::function<bool(Invocation)>;

// Windows, the pages' calls and events, custom schemes and background tasks, on top of one back end.
class Shell {
 public:
  Shell(std::unique_ptr<Backend> backend, const PackedPages& pages);
  ~Shell();

  // The start, on the thread that will run the event loop, in this order.
  Result<void> start(const Path& web_data_dir, const std::vector<std::string>& further_schemes);
  void handle_scheme(const std::string& scheme, SchemeHandler handler);
  void on_session_ending(Task task);
  // Calls that came earlier have waited for this.
  void handle_commands(CommandHandler handler);
  // Fails when the web view turns out to be unusable.
  Result<void> run();

  // Everything below is safe from any thread. The window calls wait for the event loop, so never make them while
  // holding a lock that a synchronous command takes.

  // Runs the task on the event-loop thread and waits for it. Once the loop has ended it does nothing.
  void on_loop(const Task& task);
  void post_after(std::chrono::milliseconds delay, Task task);
  // Runs the task on the pool, where it may block.
  void spawn(Task task);
  void exit();

  Result<void> create_window(WindowOptions options);
  bool has_window(const std::string& label) const;  // never waits
  // Runs `use` on the event-loop thread. False when there is no such window.
  bool with_window(const std::string& label, const std::function<void(Window&)>& use);
  // Asks the window's `allows_close` first.
  void close_window(const std::string& label);

  Result<void> create_tray(TrayOptions options);
  // The primary monitor comes first.
  std::vector<Monitor> monitors();

  // Reaches every page of our own that listens, before any answer that is sent afterwards.
  void broadcast(std::string_view event) { broadcast_json(event, "null"); }
  template <typename Payload>
  void broadcast(std::string_view event, const Payload& payload) {
    broadcast_json(event, json::to_text(payload));
  }

  // True while a task of the pool is waiting or running.
  bool is_busy() const;

 private:
  void broadcast_json(std::string_view event, std::string_view payload);

  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace orvane
