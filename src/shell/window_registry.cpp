#include "shell/window_registry.h"

namespace orvane {

// A closed window lives on, hidden, for so long that its page can save what was typed last.
constexpr std::chrono::milliseconds closing_time(600);

Result<void> WindowRegistry::create(WindowOptions options) {
  if (contains(options.label)) return fail("a window with label `{}` already exists", options.label);
  if (!options.remote) options.page = backend_.page_origin() + "/" + options.page;
  auto window = TRY(backend_.create_window(options));
  const auto entry = std::make_shared<OpenWindow>(OpenWindow{std::move(options), std::move(window)});
  const std::lock_guard held(mutex_);
  open_[entry->options.label] = entry;
  return {};
}

void WindowRegistry::close(const std::string& label) {
  const auto entry = find(label);
  if (entry && (!entry->options.allows_close || entry->options.allows_close())) remove(entry);
}

void WindowRegistry::remove(const std::shared_ptr<OpenWindow>& entry) {
  {
    const std::lock_guard held(mutex_);
    open_.erase(entry->options.label);
  }
  closing_.push_back(entry);
  entry->window->hide();
  loop_.post_after(closing_time, [this, gone = entry.get()] {
    const auto all = with_pages();  // destroys the window only after the list is whole again
    std::erase_if(closing_, [gone](const auto& closing) { return closing.get() == gone; });
  });
  if (entry->options.on_event) entry->options.on_event(WindowEvent::Destroyed);
}

void WindowRegistry::notify(const std::string& label, WindowEvent event) {
  const auto entry = find(label);
  if (!entry) return;
  // The system destroyed it, as happens to the wallpaper when Explorer restarts.
  if (event == WindowEvent::Destroyed) return remove(entry);
  if (entry->options.on_event) entry->options.on_event(event);
}

bool WindowRegistry::contains(const std::string& label) const {
  const std::lock_guard held(mutex_);
  return open_.contains(label);
}

std::shared_ptr<OpenWindow> WindowRegistry::find(const std::string& label) const {
  const auto found = open_.find(label);
  return found == open_.end() ? nullptr : found->second;
}

std::vector<std::string> WindowRegistry::labels() const {
  std::vector<std::string> labels;
  for (const auto& [label, entry] : open_) labels.push_back(label);
  return labels;
}

std::vector<std::shared_ptr<OpenWindow>> WindowRegistry::with_pages() const {
  auto all = closing_;
  for (const auto& [label, entry] : open_) all.push_back(entry);
  return all;
}

void WindowRegistry::post(const std::string& label, const std::string& message) const {
  for (const auto& entry : with_pages()) {
    if (entry->options.label == label && !entry->options.remote) entry->window->post_to_page(message);
  }
}

void WindowRegistry::post_to_listeners(std::string_view event, const std::string& message) const {
  for (const auto& entry : with_pages()) {
    if (entry->listeners.contains(event)) entry->window->post_to_page(message);
  }
}

}  // namespace orvane
