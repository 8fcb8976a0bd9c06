// The real application without a display, driven by one JSON value per line on standard input and output.
// docs/architecture.md describes the protocol.

#include <cstdio>
#include <iostream>
#include <thread>

#include "app/run.h"
#include "base/base64.h"
#include "base/text.h"
#include "json/value.h"
#include "platform/process.h"
#include "platform/system_clock.h"
#include "shell/packed_pages.h"
#include "support/fake_desktop.h"
#include "support/fake_wallpaper_desktop.h"
#include "support/headless_backend.h"
#include "support/rerouted_transport.h"
#include "windows_mgr/hub_window.h"

namespace orvane {
namespace {

void print_line(const std::string& line) {
  static std::mutex mutex;
  // Held over text, line break and flush, so that lines from different threads cannot mix. The
  // flush lets a reader on a pipe see each line at once.
  const std::lock_guard held(mutex);
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

// Reads pairs of name and value. An odd count, an unknown name, a reroute without "=" or a missing
// data folder all give nothing, which `drive` answers with the usage text. A repeated data folder
// replaces the earlier one.
std::optional<Path> read_arguments(ReroutedTransport& http) {
  const auto arguments = command_line_arguments();
  if (arguments.size() % 2 != 0) return std::nullopt;
  std::optional<Path> data_dir;
  for (std::size_t at = 0; at < arguments.size(); at += 2) {
    const auto route = split_once(arguments[at + 1], '=');
    if (arguments[at] == "--data-dir") {
      data_dir = std::filesystem::absolute(path_from_text(arguments[at + 1]));
    } else if (arguments[at] == "--reroute" && route) {
      http.reroute(std::string(route->first), std::string(route->second));
    } else {
      return std::nullopt;
    }
  }
  return data_dir;
}

// Lets a browser test load from a custom scheme: "driver:fetch" takes {scheme, path, range} and answers
// {status, headers, body in base64}. False for every other line.
bool forward_scheme_request(HeadlessBackend& backend, const std::string& line) {
  constexpr std::string_view command = "driver:fetch";
  // The text search spares other lines a parse. It cannot decide alone, since the words may also
  // stand inside an argument. A line that does not parse becomes null, fails the test below and
  // goes on to the page unchanged.
  const json::Value call = contains(line, command) ? json::parse(line).value_or(nullptr) : nullptr;
  if (json::text_member(call, "cmd") != command) return false;

  const auto argument = [&](const char* key) {
    return json::text_member(json::member(call, "args"), key).value_or("");
  };
  const SchemeRequest request{.scheme = argument("scheme"), .path = argument("path"), .range = argument("range")};
  // Holds its own copy of the id, as the host may answer after this function has returned.
  const auto respond = [id = json::member(call, "id")](const SchemeResponse& response) {
    const json::Value answer{{"status", response.status},
                             {"headers", std::map(response.headers.begin(), response.headers.end())},
                             {"body", base64_encode(response.body)}};
    print_line(json::to_text(json::Value{{"id", id}, {"ok", answer}}));
  };
  backend.post([&backend, request, respond] { backend.host().on_scheme_request(request, respond); });
  return true;
}

// Runs on its own thread until the input ends. Blank lines are dropped, and what is not a driver
// command goes to the hub as a page message.
void forward_input(Shell& shell, HeadlessBackend& backend) {
  for (std::string line; std::getline(std::cin, line);) {
    if (!is_blank(line) && !forward_scheme_request(backend, line)) backend.send_from_page(hub_label, std::move(line));
  }
  // Piped calls get a moment to answer; one that hangs on the network does not hold up the end.
  shell.on_loop([] {});
  // At most 200 rounds of 5 ms, so about one second.
  for (int tries = 0; tries < 200 && shell.is_busy(); ++tries)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  backend.post([&backend] { backend.host().on_session_ending(); });
}

int drive() {
  ReroutedTransport http;
  const auto data_dir = read_arguments(http);
  if (!data_dir) {
    std::fputs("usage: orvane-headless --data-dir DIR [--reroute https://HOST=http://127.0.0.1:PORT]...\n", stderr);
    return 2;
  }

  FakeWallpaperDesktop wallpaper_desktop;
  FakeDesktop desktop;
  // Puts openings among the output lines: the target "/x" prints as {"opened":"/x"}.
  desktop.on_open = [](const std::string& target) {
    print_line(fmt::format(R"({{"opened":{}}})", json::to_text(target)));
    return Result<void>();
  };
  // Goes to standard error, since standard output carries the protocol.
  desktop.on_error_box = [](const std::string& text) { std::cerr << text << '\n'; };

  auto owned_backend = std::make_unique<HeadlessBackend>();
  // Taken before the pointer moves into the shell, which owns the back end from then on.
  HeadlessBackend& backend = *owned_backend;
  backend.broadcast_listener = print_line;
  backend.page_listener = [](const std::string&, const std::string& message) {
    if (!message.starts_with(R"({"event")")) print_line(message);  // each broadcast is printed once, above
  };
  Shell shell(std::move(owned_backend), {});
  // Has to come before the first read from `std::cin`, so before the thread starts.
  std::ios::sync_with_stdio(false);
  // Detached, because a thread blocked in `getline` could not be joined while the input stays
  // open.
  std::thread([&] { forward_input(shell, backend); }).detach();
  run(shell, {system_clock(), http, desktop, wallpaper_desktop}, {.data_dir = *data_dir, .session = Session::Headless});
}

}  // namespace
}  // namespace orvane

int main() {
  return orvane::drive();
}
