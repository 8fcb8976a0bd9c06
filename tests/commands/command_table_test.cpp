#include "commands/command_table.h"

#include <gmock/gmock.h>

#include "app_support/test_app.h"
#include "base/text.h"

namespace orvane {
namespace {

std::vector<std::string_view> names_of(Command::Kind kind) {
  std::vector<std::string_view> names;
  for (const Command& command : command_table()) {
    if (command.kind == kind) names.push_back(command.name);
  }
  return names;
}

// Whatever may block must stay off the event-loop thread.
TEST(CommandTable, HasEveryCommandOnceAndRunsTheBlockingOnesAside) {
  constexpr std::string_view async =
      "open_note_window update_widget apply_widget_pack open_tray_menu connect_google_calendar list_google_calendars "
      "sync_google_calendar create_google_task toggle_google_task delete_google_task pick_attachment_files "
      "run_local_backup_now pick_backup_file restore_backup_file restore_start_notice_backup "
      "pick_and_import_keep_takeout "
      "open_google_keep_viewer "
      "get_weather search_weather_cities "
      "get_stock_quotes check_app_updates get_live_wallpaper_catalog download_live_wallpaper apply_live_wallpaper "
      "stop_live_wallpaper next_live_wallpaper pick_local_video_wallpaper delete_live_wallpaper_cache "
      "update_live_wallpaper_config toggle_live_wallpaper_pause next_desktop_wallpaper trigger_test_alarm "
      "save_settings";
  EXPECT_THAT(names_of(Command::Kind::Async), testing::UnorderedElementsAreArray(split(async, ' ')));
  const auto sync = names_of(Command::Kind::Sync);
  EXPECT_EQ(std::set(sync.begin(), sync.end()).size(), 64u);
  EXPECT_EQ(command_table().size(), 97u);
}

TEST(CommandTable, RefusesTheFirstBadArgumentAndChangesNothing) {
  TestApp app;
  EXPECT_EQ(error_of(app.call("toggle_occurrence_done", {{"done", 1}})),
            "invalid args `eventId` for command `toggle_occurrence_done`: command toggle_occurrence_done missing "
            "required key eventId");
  EXPECT_EQ(must(app.call_for_text("list_quotations", {{"lang", nullptr}})),
            must(app.call_for_text("list_quotations", nullptr)));
  EXPECT_EQ(error_of(app.call("Save_event")), "Command Save_event not found");

  for (const Command& command : command_table()) {
    const std::string key(command.keys[0]);
    // These take any value at all.
    if (key.empty() || key == "settings" || key == "payload") continue;
    EXPECT_THAT(error_of(app.call(command.name, {{key, 0.5}})), testing::StartsWith("invalid args `")) << command.name;
  }
  EXPECT_THAT(app.take_event_names(), testing::IsEmpty());
}

TEST(CommandTable, AnExceptionIsAnsweredBehindTheCommandsPrefix) {
  TestApp app;
  app.desktop.on_open = [](const std::string&) -> Result<void> { throw std::runtime_error("no browser"); };
  EXPECT_EQ(error_of(app.call("connect_google_calendar",
                              {{"clientId", "1-a.apps.googleusercontent.com"}, {"clientSecret", "secret"}})),
            "Lỗi tác vụ đăng nhập Google: task failed: no browser");

  for (const Command& command : command_table()) {
    EXPECT_TRUE(command.failure_prefix.empty() || command.failure_prefix.ends_with(": ")) << command.name;
  }
}

}  // namespace
}  // namespace orvane
