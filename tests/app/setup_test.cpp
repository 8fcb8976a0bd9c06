/*
 * Starts the application on a new data folder with fake surroundings and checks what the start
 * leaves behind: windows, a log line, error boxes, notices and the files on disk. A callback given
 * to TestApp runs before the setup, so files and screens that the setup has to find are arranged
 * there. Work on the shell or its backend is handed to on_loop, while commands are called from the
 * test itself.
 */
#include <gmock/gmock.h>

#include "app_support/test_app.h"
#include "backup/local_backup.h"
#include "db/start_notice.h"

namespace orvane {
namespace {

using namespace testing;

TEST(Setup, AFirstStartOpensSixWidgetsAndLogsItself) {
  TestApp app;
  EXPECT_EQ(
      must(app.call_for_text("plugin:window/list")),
      R"(["hub","w_calendar_day","w_calendar_month","w_events_list","w_notes_list","w_popup_bar","w_system_monitor"])");
  EXPECT_EQ(app.window("hub")->dark_frame, true);
  EXPECT_EQ(
      must(read_file(app.data_dir() / "logs" / "app.log")),
      "[2025-06-15 09:00:00] [INFO] Started Orvane Pro v2.4.6 on Windows 11 (Build 22631) (DWM=true, render=full)\n");
}

TEST(Setup, WidgetsAreSeededInLogicalPixels) {
  TestApp app([](TestApp& before) {
    before.desktop.area = {0, 0, 2880, 1560};
    before.shell().on_loop([&] { before.backend().screens[0].scale_factor = 1.5; });
  });
  // At a scale of 1.5 the 2880 physical pixels are 1920 logical ones, so x = 1612 lies 308 from
  // the right edge. A position worked out from 2880 would come out too far right.
  EXPECT_EQ(app.window("w_calendar_month")->options.position, (Point{1612, 12}));
}

TEST(Setup, ADatabaseThatCannotBeOpenedStopsEverythingAfterOneBox) {
  TestApp other;
  const Path not_a_folder = other.folder.write("file", "");
  // A second shell, because the one inside `other` has already been through a setup and could not
  // show that this one made no tray.
  TestShell shell;
  shell.shell().on_loop([&] {
    EXPECT_FALSE(setup_app(other.app(), shell.shell(), not_a_folder));
    EXPECT_FALSE(shell.backend().tray);
  });
  EXPECT_THAT(
      other.desktop.error_boxes,
      testing::ElementsAre(StartsWith("Orvane Pro — Lỗi khởi tạo dữ liệu\nKhông thể mở cơ sở dữ liệu cục bộ tại " +
                                      path_text(not_a_folder) + ":\nSQLite")));
}

// The automatic backup, 8 seconds after the start, would otherwise write the empty calendar over the only copies.
TEST(Setup, AnEmptyDatabaseWithNothingToRecoverFromIsToldOnTheHubAndLosesNoBackup) {
  TestApp app([](TestApp& before) {
    before.folder.write("data/orvane.db", "");
    before.folder.write("data/auto_backups/Orvane_Latest_Backup.json", R"({"events":[{"title":"Sinh nhật Hà"}]})");
    before.folder.write("data/auto_backups/Orvane_Latest.ics", "SUMMARY:Sinh nhật Hà");
    // As after a start in the tray.
    before.shell().on_loop([&] { before.shell().with_window("hub", [](Window& hub) { hub.hide(); }); });
  });
  const auto notices = app.call_for<std::vector<StartNotice>>("get_start_notices");
  EXPECT_THAT(notices,
              ElementsAre(Field(&StartNotice::text, HasSubstr("Orvane_Latest_Backup.truoc-20250615_090000.json"))));
  // The callback hid the hub, so it is the notice that brings it back into view.
  EXPECT_TRUE(app.window("hub")->visible);

  auto_backup_tick(app.db(), app.clock);
  const Path folder = app.data_dir() / "auto_backups";
  EXPECT_THAT(must(read_file(folder / "Orvane_Latest_Backup.truoc-20250615_090000.json")), HasSubstr("Sinh nhật Hà"));
  EXPECT_EQ(must(read_file(folder / "Orvane_Latest.truoc-20250615_090000.ics")), "SUMMARY:Sinh nhật Hà");
  // The tick has written the empty calendar under the usual name. The old content survives only
  // because the start had renamed it with its own time, 09:00:00.
  EXPECT_THAT(must(read_file(folder / "Orvane_Latest_Backup.json")), Not(HasSubstr("Sinh nhật Hà")));

  // Told until the user has read it.
  EXPECT_THAT(app.call_for<std::vector<StartNotice>>("get_start_notices"), SizeIs(1));
  EXPECT_EQ(must(app.call_for_text("dismiss_start_notices")), "null");
  EXPECT_THAT(app.call_for<std::vector<StartNotice>>("get_start_notices"), IsEmpty());
}

TEST(Setup, ALogOffQuitsWithTheLogOfTheDatabaseWrittenBack) {
  TestApp app;
  app.shell().on_loop([&] { app.backend().host().on_session_ending(); });
  EXPECT_TRUE(app.app().quitting.raised());
  // A write-ahead log of zero bytes means that its pages were copied into the database file and
  // the log was cut.
  EXPECT_EQ(file_size(app.data_dir() / "orvane.db-wal"), 0u);
}

}  // namespace
}  // namespace orvane
