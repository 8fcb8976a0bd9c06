/*
 * Joins one back end with its event loop, windows, page channel and task pool. The back end calls
 * in through Parts, which passes page messages to the channel, scheme requests to the pool and
 * window events to the registry. In the other direction, the Shell methods that create, use or
 * close windows run on the loop and wait for it, while spawn and broadcast only queue their work.
 * An error reported through on_start_failed is kept and becomes the result of run.
 */
#include "shell/shell.h"

#include "base/contain.h"
#include "base/product.h"
#include "shell/packed_pages.h"
#include "shell/page_channel.h"
#include "shell/task_pool.h"

namespace orvane {
namespace {

// The payload of "file-drop". The form below gives the JSON names of its members, which pages
// read.
struct FileDrop {
  std::vector<std::string> paths;
  std::int32_t x;
  std::int32_t y;
};

struct SavedFile {
  std::string url;
  std::string name;
};

}  // namespace

template <>
inline constexpr auto json::form<FileDrop> = json::record("FileDrop", json::field<&FileDrop::paths>("paths"),
                                                          json::field<&FileDrop::x>("x"),
                                                          json::field<&FileDrop::y>("y"));
template <>
inline constexpr auto json::form<SavedFile> = json::record("SavedFile", json::field<&SavedFile::url>("url"),
                                                           json::field<&SavedFile::name>("name"));

struct Shell::Parts final : BackendHost {
  Parts(std::unique_ptr<Backend> chosen, const PackedPages& packed) : backend(std::move(chosen)), pages(packed) {}

  void on_page_message(const std::string& label, const std::string& page_url, const std::string& message) override {
    // An exception ends here instead of passing into the back end that made the call.
    ignore(contain_exceptions([&] { channel.receive(label, page_url, message); }));
  }

  void on_scheme_request(SchemeRequest request, std::function<void(SchemeResponse)> respond) override {
    SchemeHandler handler = [](const SchemeRequest&) { return SchemeResponse{.status = 404}; };
    // The handler is looked up and copied on the calling thread, so the pool's task never reads
    // the map. A scheme without a handler answers 404.
    if (schemes.contains(request.scheme)) handler = schemes[request.scheme];
    pool.spawn([this, handler, request = std::move(request), respond = std::move(respond)]() mutable {
      // This status stands when the handler throws, because the assignment below is then never
      // reached. The page still gets a response.
      SchemeResponse response{.status = 500};
      ignore(contain_exceptions([&] { response = handler(request); }));
      // Moved, since a responder holds objects of the web view that belong to the loop's thread.
      loop.run_soon([respond = std::exchange(respond, {}), response = std::move(response)]() mutable {
        respond(std::move(response));
      });
    });
  }

  void on_window_event(const std::string& label, WindowEvent event) override {
    ignore(contain_exceptions([&] { windows.notify(label, event); }));
  }

  void on_close_requested(const std::string& label) override {
    ignore(contain_exceptions([&] { windows.close(label); }));
  }

  void on_file_drag(const std::string& label, bool inside) override {
    channel.send_event(label, inside ? "file-drag-enter" : "file-drag-leave", "null");
  }

  void on_file_drop(const std::string& label, const std::vector<std::string>& paths, Point at) override {
    channel.send_event(label, "file-drop", json::to_text(FileDrop{paths, at.x, at.y}));
  }

  void on_file_saved(const std::string& label, const std::string& url, const std::string& name) override {
    channel.send_event(label, "file-saved", json::to_text(SavedFile{url, name}));
  }

  void on_session_ending() override { ignore(contain_exceptions(session_ending)); }

  void on_start_failed(const std::string& error) override {
    // Stored before the loop is stopped, so that run finds it when it returns.
    outcome = fail(error);
    backend->stop();
  }

  // The order matters: members are built from the top down and destroyed from the bottom up. The
  // loop, the windows and the channel are each built from members above them.
  std::unique_ptr<Backend> backend;
  PackedPages pages;
  EventLoop loop{*backend};
  WindowRegistry windows{*backend, loop};
  PageChannel channel{*backend, loop, windows};
  std::map<std::string, SchemeHandler> schemes;
  // Until on_session_ending replaces it, the end of the session simply stops the back end.
  Task session_ending = [this] { backend->stop(); };
  Result<void> outcome;
  TaskPool pool;  // last, so that its tasks end before what they use
};

Shell::Shell(std::unique_ptr<Backend> backend, const PackedPages& pages)
    : parts_(std::make_unique<Parts>(std::move(backend), pages)) {}

Shell::~Shell() = default;

Result<void> Shell::start(const Path& web_data_dir, const std::vector<std::string>& further_schemes) {
  BackendOptions options{web_data_dir, further_schemes};
  // Our own scheme is added last, so back() names it on the next line. Its handler is in the map
  // before the back end starts and can ask for a page.
  options.schemes.emplace_back(product::page_scheme);
  handle_scheme(options.schemes.back(),
                [this](const SchemeRequest& request) { return serve_page(parts_->pages, request); });
  parts_->loop.adopt_this_thread();
  return parts_->backend->start(*parts_, options);
}

void Shell::handle_scheme(const std::string& scheme, SchemeHandler handler) {
  parts_->schemes[scheme] = std::move(handler);
}

// Takes the place of the default task, so stopping the back end is then up to the new one.
void Shell::on_session_ending(Task task) {
  parts_->session_ending = std::move(task);
}

void Shell::handle_commands(CommandHandler handler) {
  parts_->channel.handle_commands(std::move(handler));
}

Result<void> Shell::run() {
  parts_->loop.run();
  return parts_->outcome;
}

void Shell::on_loop(const Task& task) {
  parts_->loop.run_and_wait(task);
}

void Shell::post_after(std::chrono::milliseconds delay, Task task) {
  parts_->loop.post_after(delay, std::move(task));
}

void Shell::spawn(Task task) {
  parts_->pool.spawn(std::move(task));
}

void Shell::exit() {
  // Posted to the back end, so that a caller on any thread returns at once and the stop comes in a
  // later turn.
  parts_->backend->post([this] { parts_->backend->stop(); });
}

constexpr auto loop_has_ended = "the event loop has ended";

Result<void> Shell::create_window(WindowOptions options) {
  // on_loop does nothing once the loop has ended, so this error is what the caller then gets.
  // Otherwise the task overwrites it. Capturing locals by reference works because on_loop waits
  // for the task.
  Result<void> outcome = fail(loop_has_ended);
  on_loop([&] { outcome = parts_->windows.create(std::move(options)); });
  return outcome;
}

bool Shell::has_window(const std::string& label) const {
  return parts_->windows.contains(label);
}

bool Shell::with_window(const std::string& label, const std::function<void(Window&)>& use) {
  bool found = false;
  on_loop([&] {
    const auto open = parts_->windows.find(label);
    // The window is looked up and used in the same task on the loop's thread, so no other task of
    // the loop can close it in between. The reference is meant for the length of the call only.
    if ((found = open != nullptr)) use(*open->window);
  });
  return found;
}

void Shell::close_window(const std::string& label) {
  on_loop([&] { parts_->windows.close(label); });
}

Result<void> Shell::create_tray(TrayOptions options) {
  // The capture moves the old callback out before the wrapper is assigned over it. The wrapper
  // keeps exceptions of a click from reaching the back end.
  options.on_click = [on_click = std::move(options.on_click)](MouseButton button, Point at) {
    ignore(contain_exceptions([&] { on_click(button, at); }));
  };
  Result<void> outcome = fail(loop_has_ended);
  on_loop([&] { outcome = parts_->backend->create_tray(std::move(options)); });
  return outcome;
}

std::vector<Monitor> Shell::monitors() {
  // Stays empty when the loop has ended.
  std::vector<Monitor> monitors;
  on_loop([&] { monitors = parts_->backend->monitors(); });
  return monitors;
}

bool Shell::is_busy() const {
  return parts_->pool.is_busy();
}

void Shell::broadcast_json(std::string_view event, std::string_view payload) {
  parts_->channel.broadcast(event, payload);
}

}  // namespace orvane
