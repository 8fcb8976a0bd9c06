/*
 * Exercises hotkeys, desktop detection and dialogs on a live X display, with xdotool and xprop
 * playing the user and the window manager. Dialog calls block, so they run on a second thread
 * while the test thread turns GTK's loop, finds the dialog by title and answers it. The last test
 * removes DISPLAY and does not put it back, so within a shared process it has to follow the tests
 * that need a display.
 */
#include <gmock/gmock.h>
#include <gtk/gtk.h>

#include <future>

#include "platform/desktop.h"
#include "platform/foreground.h"
#include "platform/hotkey_log.h"
#include "platform/linux/x11.h"
#include "platform/process.h"
#include "support/eventually.h"
#include "support/results.h"
#include "support/temp_dir.h"

// Last, for its macros.
#include <X11/Xlib.h>

// What the font library keeps for the life of the process.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig";
}

namespace orvane {
namespace {

void run(const std::string& command) {
  // ASSERT_EQ leaves only this function; the calling test is marked as failed but goes on.
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
}

// Runs GTK's loop until the dialog is up.
GtkDialog* await_dialog(const std::string& title) {
  GtkDialog* found = nullptr;
  eventually([&] {
    while (g_main_context_iteration(nullptr, FALSE)) continue;
    // Without a default display there are no windows to list yet. The list is freed on return,
    // while the windows in it stay GTK's.
    g_autoptr(GList) windows = gdk_display_get_default() ? gtk_window_list_toplevels() : nullptr;
    for (GList* window = windows; window; window = window->next) {
      // g_strcmp0 accepts the null title of an untitled window.
      if (g_strcmp0(gtk_window_get_title(GTK_WINDOW(window->data)), title.c_str()) == 0)
        found = GTK_DIALOG(window->data);
    }
    return found != nullptr;
  });
  return found;
}

TEST(LinuxDisplay, HotkeysFireOncePerPressAlsoWhenAnotherProgramOwnsOne) {
  const XConnection other;
  XGrabKey(other.get(), XKeysymToKeycode(other.get(), 'L'), ControlMask | Mod1Mask, other.root(), False, GrabModeAsync,
           GrabModeAsync);
  // Waits until the X server has handled the grab, so that the other program owns Ctrl+Alt+L
  // before HotkeyLog asks for it.
  XSync(other.get(), False);
  const HotkeyLog log;
  // The hotkey loop starts on its own thread, so early presses can be lost. N is pressed until one
  // is counted, which leaves the counts of E and L untouched.
  ASSERT_TRUE(eventually([&] { return run("xdotool key ctrl+alt+n"), log.count('N') > 0; }));

  // The first is held until it repeats.
  run("xdotool keydown ctrl+alt+e sleep 1 keyup ctrl+alt+e key ctrl+alt+l e Num_Lock ctrl+alt+e Num_Lock");
  EXPECT_TRUE(eventually([&] { return log.count('E') >= 2; }));
  // Two presses count: the one held for a second, once despite its repeats, and the one made with
  // Num Lock on. The plain e between them does not.
  EXPECT_EQ(log.count('E'), 2);
  EXPECT_EQ(log.count('L'), 0);
}

TEST(LinuxDisplay, KnowsWhenTheDesktopIsShown) {
  EXPECT_FALSE(desktop_is_foreground());
  run("xprop -root -f _NET_SHOWING_DESKTOP 32c -set _NET_SHOWING_DESKTOP 1");
  EXPECT_TRUE(desktop_is_foreground());
  // The property sits on the root window and would outlast this test.
  run("xprop -root -remove _NET_SHOWING_DESKTOP");
}

TEST(LinuxDisplay, DialogsServeOtherThreads) {
  const TempDir folder;
  const Path file = folder.write("tệp", "");
  const auto desktop = make_system_desktop();
  auto picked = std::async(std::launch::async, [&] { return desktop->pick_multiple_files_dialog("Chọn tệp"); });
  GtkDialog* dialog = await_dialog("Chọn tệp");
  gtk_file_chooser_select_filename(GTK_FILE_CHOOSER(dialog), file.c_str());
  // The chooser applies a selection only as its loop runs, so accepting at once could return no
  // file. Each await_dialog call turns the loop further.
  ASSERT_TRUE(eventually([&] {
    g_autofree char* selected = gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(await_dialog("Chọn tệp")));
    return selected && selected == file;
  }));
  gtk_dialog_response(dialog, GTK_RESPONSE_ACCEPT);
  // Nothing turns the loop after the response, so the response alone has to release the waiting
  // thread.
  EXPECT_THAT(picked.get(), testing::ElementsAre(file.native()));

  auto cancelled = std::async(std::launch::async, [&] { return desktop->pick_single_file_dialog("Chọn video"); });
  gtk_dialog_response(await_dialog("Chọn video"), GTK_RESPONSE_CANCEL);
  EXPECT_EQ(cancelled.get(), std::nullopt);
}

// The backup folder holds snapshots, calendars and files still being written beside the documents.
TEST(LinuxDisplay, TheBackupPickerOffersOnlyDocumentsFromTheFolderItIsGiven) {
  const TempDir folder;
  folder.write("Orvane_Latest_Backup.json", "{}");
  const auto desktop = make_system_desktop();
  auto picked =
      std::async(std::launch::async, [&] { return desktop->pick_backup_file_dialog("Sao lưu", folder.path()); });
  auto* chooser = GTK_FILE_CHOOSER(await_dialog("Sao lưu"));
  g_autoptr(GSList) filters = gtk_file_chooser_list_filters(chooser);
  EXPECT_EQ(g_slist_length(filters), 1u);
  GtkFileFilter* filter = gtk_file_chooser_get_filter(chooser);
  ASSERT_TRUE(filter);
  EXPECT_STREQ(gtk_file_filter_get_name(filter), "Tệp sao lưu JSON (*.json)");
  // The extension matches in either case, also after a non-ASCII name, and needs its dot: "json"
  // alone is not offered.
  for (const auto& [name, offered] : {std::pair{"Orvane_Latest_Backup.json", true},
                                      {"CŨ.JSON", true},
                                      {"Orvane_Auto_20250615_093005.db", false},
                                      {"Orvane_Latest.ics", false},
                                      {".tmp_Orvane_Auto_20250615_093005.db.lock", false},
                                      {"json", false}}) {
    const GtkFileFilterInfo file{.contains = GTK_FILE_FILTER_DISPLAY_NAME, .display_name = name};
    EXPECT_EQ(gtk_file_filter_filter(filter, &file), offered) << name;
  }
  EXPECT_TRUE(eventually([&] {
    g_autofree char* shown = gtk_file_chooser_get_current_folder(chooser);
    return shown && shown == folder.path();
  }));
  gtk_dialog_response(GTK_DIALOG(chooser), GTK_RESPONSE_CANCEL);
  EXPECT_EQ(picked.get(), std::nullopt);
}

TEST(LinuxDisplay, TheErrorBoxNeedsNoRunningLoop) {
  // The idle callback can run only once show_error_box turns a loop itself; it then finds the box
  // and closes it, which lets the blocking call return.
  g_idle_add_once([](gpointer) { gtk_dialog_response(await_dialog("Lỗi"), GTK_RESPONSE_OK); }, nullptr);
  // The percent sign must reach the box as plain text; taken as a format, it would read an
  // argument that was not passed.
  make_system_desktop()->show_error_box("Lỗi", "100%s");
}

TEST(LinuxDisplay, EverythingFallsBackWithoutADisplay) {
  must(set_environment_variable("DISPLAY", std::nullopt));
  const auto desktop = make_system_desktop();
  EXPECT_EQ(desktop->work_area(), (Rect{0, 0, 1920, 1040}));
  EXPECT_EQ(desktop->windows_env().recommended_render_mode, "lite");
  EXPECT_FALSE(desktop_is_foreground());
  // Has to return by itself when there is no display; otherwise the test would hang here.
  run_hotkey_loop({}, nullptr);

  testing::internal::CaptureStderr();
  desktop->show_error_box("Lỗi", "Chi tiết");
  EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("Lỗi\nChi tiết\n"));
}

}  // namespace
}  // namespace orvane
