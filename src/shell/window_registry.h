#pragma once

#include <map>
#include <mutex>

#include "shell/event_loop.h"

namespace orvane {

struct OpenWindow {
  WindowOptions options;
  std::unique_ptr<Window> window;
  std::map<std::string, int, std::less<>> listeners;  // how many, by event name
};

// The windows by label. Apart from `contains`, for the event-loop thread only.
class WindowRegistry {
 public:
  WindowRegistry(Backend& backend, EventLoop& loop) : backend_(backend), loop_(loop) {}

  Result<void> create(WindowOptions options);
  void close(const std::string& label);
  void notify(const std::string& label, WindowEvent event);

  bool contains(const std::string& label) const;
  std::shared_ptr<OpenWindow> find(const std::string& label) const;
  std::vector<std::string> labels() const;

  // Messages for pages; a window that is just closing still gets them.
  void post(const std::string& label, const std::string& message) const;
  void post_to_listeners(std::string_view event, const std::string& message) const;

 private:
  void remove(const std::shared_ptr<OpenWindow>& entry);
  std::vector<std::shared_ptr<OpenWindow>> with_pages() const;

  Backend& backend_;
  EventLoop& loop_;
  mutable std::mutex mutex_;
  std::map<std::string, std::shared_ptr<OpenWindow>> open_;
  std::vector<std::shared_ptr<OpenWindow>> closing_;
};

}  // namespace orvane
