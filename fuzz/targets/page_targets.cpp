#include <algorithm>

#include "app_support/test_app.h"
#include "base/text.h"
#include "commands/command_table.h"
#include "live_wallpaper/cache.h"
#include "live_wallpaper/video_scheme.h"
#include "support/test_database.h"
#include "targets/targets.h"

namespace orvane {
namespace {

// clang-format off
constexpr std::string_view commands_left_out[] = {
    // Their job is to read or write wherever an argument or a setting says.
    "stage_attachment_files", "add_dropped_live_wallpapers", "next_desktop_wallpaper", "restore_backup_json",
    "get_local_backup_status", "run_local_backup_now", "open_local_backup_folder",
    // They wait, or end the application.
    "connect_google_calendar", "set_vault_password", "decrypt_vault_text", "quit_app"};
// clang-format on

// Starting is slow, so one application serves many inputs. A finding may therefore depend on those before it.
TestApp& recent_app() {
  static std::optional<TestApp> app;
  static unsigned uses = 0;
  if (uses++ % 200 == 0) app.emplace();
  return *app;
}

// Past the dispatcher, which would turn an exception into an ordinary error.
void run_command(TestApp& app, const Command& command, json::Value arguments) {
  const Invocation call{std::string(command.name), std::make_shared<const json::Value>(std::move(arguments))};
  Answer answer;
  Result<void> ended;
  const auto run = [&] { ended = contain_exceptions([&] { answer = command.run(app.app(), call, command.keys); }); };
  command.kind == Command::Kind::Sync ? app.shell().on_loop(run) : run();
  must(std::move(ended));
  if (answer) must(json::parse(*answer));
}

struct VideoFolder : TestDatabase {
  VideoFolder() {
    const auto put = [&](const Path& file, std::string_view bytes) {
      data_dir.write(path_text(file.lexically_relative(data_dir.path())), bytes);
    };
    put(live_wallpaper_cache_dir(db) / "rain.mp4", std::string(1000, 'v'));
    put(live_wallpaper_cache_dir(db) / "empty.webm", "");
    put(live_wallpaper_thumbs_dir(db) / "rain.jpg", "vvv");
    for (const char* name : {"private.mp4", "private.jpg"}) put(live_wallpaper_cache_dir(db) / ".." / name, "private");
  }
};

}  // namespace

// Three lines: the path, the Range header and the Origin header.
void fuzz_video(std::string_view input) {
  static VideoFolder folder;
  auto lines = split(input, '\n');
  lines.resize(3);
  const SchemeResponse response = video_scheme_handler(
      &folder.db, {video_scheme, "GET", std::string(lines[0]), std::string(lines[1]), std::string(lines[2])});
  if (response.status != 200 && response.status != 206) return;
  require(response.body.find_first_not_of('v') == std::string::npos, "only wallpapers are served");
  require(find_header(response.headers, "Content-Length") == std::to_string(response.body.size()),
          "the length is that of the body");
}

// On each line a command's name, a blank and its arguments.
void fuzz_commands(std::string_view input) {
  TestApp& app = recent_app();
  for (const std::string_view line : split(input, '\n')) {
    const auto [name, text] = split_once(line, ' ').value_or(std::pair(line, "{}"));
    const auto command = std::ranges::find(command_table(), name, &Command::name);
    if (command == command_table().end() || std::ranges::count(commands_left_out, name)) continue;
    if (auto arguments = json::parse(text)) run_command(app, *command, std::move(*arguments));
  }
  app.settle();
  app.take_broadcasts();
}

}  // namespace orvane
