#pragma once

#include <thread>

#include "json/value.h"
#include "shell/shell.h"
#include "support/headless_backend.h"

namespace orvane {

struct Broadcast {
  std::string event;
  json::Value payload;
};

struct WindowView : WindowState {
  WindowOptions options;
  std::optional<WidgetLayer> layer;
  std::optional<bool> dark_frame;
};

// The real shell on the headless back end, with a hub window and its event loop on a thread of its own.
// Delayed tasks run only through `fire_timers`.
class TestShell {
 public:
  TestShell();
  ~TestShell();

  Shell& shell() { return *shell_; }
  // Change it inside `shell().on_loop`.
  HeadlessBackend& backend() { return *backend_; }

  // Calls as our page in the hub would, and waits for the answer. Several threads may call at once.
  Result<json::Value> call(std::string_view command, const json::Value& arguments = json::Value::object());
  // The answer as it was written, to check member order and number forms.
  Result<std::string> call_for_text(std::string_view command, const json::Value& arguments = json::Value::object(),
                                    const std::string& label = "hub");

  // What was broadcast since either of these was last asked.
  std::vector<Broadcast> take_broadcasts();
  std::vector<std::string> take_event_names();

  std::optional<WindowView> window(const std::string& label);
  void fire_timers();
  // Waits until the pool's tasks, and all that they posted, have run.
  void settle();
  // Ends the loop and the pool's tasks.
  void stop();

 private:
  void on_page_message(const std::string& message);

  HeadlessBackend* backend_ = nullptr;
  std::unique_ptr<Shell> shell_;
  std::thread loop_;

  std::mutex mutex_;
  std::condition_variable answered_;
  std::int64_t next_id_ = 1;
  std::map<std::int64_t, Result<std::string>> answers_;
  std::vector<Broadcast> broadcasts_;  // belongs to the loop's thread
};

}  // namespace orvane
