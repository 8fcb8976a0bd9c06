/*
 * Runs a shell on its own thread over the headless back end and lets a test call it as a page
 * would. Each call carries a fresh id; the page listener files the answer under it and wakes the
 * caller. Answers cross threads under the mutex, while broadcasts are taken on the loop thread.
 */
#include "support/test_shell.h"

#include "shell/packed_pages.h"
#include "support/results.h"

namespace orvane {

TestShell::TestShell() {
  auto backend = std::make_unique<HeadlessBackend>();
  backend_ = backend.get();
  // Delayed tasks wait for `fire_timers`, so tests do not depend on real time.
  backend->timers_follow_the_clock = false;
  backend->page_listener = [this](const std::string&, const std::string& message) { on_page_message(message); };
  backend->broadcast_listener = [this](const std::string& message) {
    const auto parsed = must(json::parse(message));
    broadcasts_.push_back({parsed["event"], parsed["payload"]});
  };
  shell_ = std::make_unique<Shell>(std::move(backend), PackedPages{});
  loop_ = std::thread([this] {
    must(shell_->start({}, {}));
    must(shell_->run());
  });
  must(shell_->create_window({.label = "hub", .page = "index.html#hub", .size = {1220, 790}}));
}

TestShell::~TestShell() {
  stop();
}

void TestShell::stop() {
  // Lets a test stop early and the destructor call this again.
  if (!loop_.joinable()) return;
  shell_->exit();
  loop_.join();
  while (shell_->is_busy()) std::this_thread::yield();
}

void TestShell::on_page_message(const std::string& message) {
  const auto parsed = must(json::parse(message));
  const auto id = json::integer_member(parsed, "id");
  // Messages without an id, such as events, answer no call.
  if (!id) return;
  const std::lock_guard held(mutex_);
  if (const auto error = json::text_member(parsed, "error")) {
    answers_.emplace(*id, fail(*error));
  } else {
    // Cuts out the raw text, so a test sees the exact bytes. In {"id":7,"ok":[1,2]} the value
    // starts at 13 and is 19 - 1 - 13 = 5 long. This needs "ok" to be the last member.
    const auto start = message.find("\"ok\":") + 5;
    answers_.emplace(*id, message.substr(start, message.size() - 1 - start));
  }
  answered_.notify_all();
}

Result<std::string> TestShell::call_for_text(std::string_view command, const json::Value& arguments,
                                             const std::string& label) {
  std::unique_lock held(mutex_);
  const auto id = next_id_++;
  backend_->send_from_page(label, json::to_text(json::Value{{"id", id}, {"cmd", command}, {"args", arguments}}));
  // Frees the mutex while it waits, so the answer can be filed. Called on the loop thread this
  // would never return, as that thread has to handle the message.
  answered_.wait(held, [&] { return answers_.contains(id); });
  return std::move(answers_.extract(id).mapped());
}

Result<json::Value> TestShell::call(std::string_view command, const json::Value& arguments) {
  return json::parse(TRY(call_for_text(command, arguments)));
}

std::vector<Broadcast> TestShell::take_broadcasts() {
  std::vector<Broadcast> taken;
  shell_->on_loop([&] { taken.swap(broadcasts_); });
  return taken;
}

std::vector<std::string> TestShell::take_event_names() {
  std::vector<std::string> names;
  for (const auto& broadcast : take_broadcasts()) names.push_back(broadcast.event);
  return names;
}

std::optional<WindowView> TestShell::window(const std::string& label) {
  std::optional<WindowView> view;
  shell_->with_window(label, [&](Window& window) {
    // The cast holds because the headless back end creates no other kind of window.
    const auto& headless = static_cast<HeadlessWindow&>(window);
    view = WindowView{window.state(), headless.options, headless.layer, headless.dark_frame};
  });
  return view;
}

void TestShell::fire_timers() {
  shell_->on_loop([this] { backend_->fire_timers(); });
}

void TestShell::settle() {
  shell_->on_loop([] {});
  while (shell_->is_busy()) std::this_thread::yield();
  // Runs once more through the loop for what the background work posted as it ended.
  shell_->on_loop([] {});
}

}  // namespace orvane
