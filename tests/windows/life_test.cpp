/*
 * Follows the program from its first start to log-off: hub, widgets, tray icon, hotkeys, a second
 * start, and the message box when the web view cannot be had. Input comes as window messages or
 * key presses, and the results are read from the windows themselves and from the journal that Page
 * searches. Since the journal keeps old lines, a test that expects something to happen again has
 * to call `forget` first.
 */
#include "json/json.h"
#include "platform/folders.h"
#include "platform/process.h"
#include "platform/windows/win32.h"
#include "program.h"
#include "support/results.h"
// Needs windows.h first.
#include <shellapi.h>

namespace orvane {
namespace {

using testing::Contains;
using testing::HasSubstr;

class Life : public ProgramTest {
 protected:
  // As Explorer reports it.
  static void click_tray(UINT release) { PostMessageW(FindWindowW(L"OrvaneTray", nullptr), WM_APP, 1, release); }

  // Expects a process that fails at startup. It reads the box, closes it, and checks that the
  // program then ends with status 1, so the next `emplace` follows a finished process.
  std::string read_and_close_failure_box() {
    const HWND box = wait_for_window("Orvane Pro — Không thể khởi chạy");
    wait_until("the box", [&] { return IsWindowVisible(box); });
    std::wstring text(1000, L'\0');
    // The call returns the length without the terminator, and the resize cuts the unused rest.
    // Text beyond 999 characters would be lost.
    text.resize(GetDlgItemTextW(box, 0xFFFF, text.data(), 1000));
    PostMessageW(box, WM_CLOSE, 0, 0);
    EXPECT_EQ(process->wait_for_exit(), 1u);
    return from_wide(text);
  }
};

TEST_F(Life, AFirstStartShowsTheHubAndTheWidgetsWhereTheyBelong) {
  // Has to come before the start, because a process gets its environment when it is created.
  must(set_environment_variable("WEBVIEW2_ADDITIONAL_BROWSER_ARGUMENTS", "--remote-debugging-port=9222"));
  Page hub = start();
  const Rect area = work_area();
  // Centred in the work area: in one of 1920 by 1080 the hub would lie at 350, 145.
  EXPECT_EQ(bounds_of(hub.window()), (Rect{(area.width - 1220) / 2, (area.height - 790) / 2, 1220, 790}));
  EXPECT_TRUE(IsWindowVisible(hub.window()));
  EXPECT_TRUE(has_extended_style(hub.window(), WS_EX_APPWINDOW));
  EXPECT_THAT(hub.history(), testing::IsSupersetOf({"bounds 1220x790", "clear", "page visible",
                                                    "loaded http://orvane.localhost/index.html#hub"}));

  // Counted so that the loop cannot pass by finding no enabled widget.
  int shown = 0;
  for (const auto& config : hub.call("list_widgets")) {
    if (config["enabled"] == false) continue;
    ++shown;
    const std::string id = config["widget_id"];
    SCOPED_TRACE(id);
    const Page widget = page("Widget - " + id);
    const Rect place{config["x"], config["y"], config["width"], config["height"]};
    EXPECT_EQ(bounds_of(widget.window()), place);
    EXPECT_TRUE(IsWindowVisible(widget.window()));
    EXPECT_TRUE(has_extended_style(widget.window(), WS_EX_TOOLWINDOW));
    // Comparing the two truth values checks both directions: a desktop widget must have the style,
    // and any other must not.
    EXPECT_EQ(has_extended_style(widget.window(), WS_EX_NOACTIVATE), config["z_mode"] == "desktop");
    EXPECT_EQ(has_extended_style(widget.window(), WS_EX_TOPMOST), config["z_mode"] == "topmost");
    EXPECT_THAT(widget.history(), Contains(fmt::format("bounds {}x{}", place.width, place.height)));
    EXPECT_THAT(widget.history(), Contains("loaded http://orvane.localhost/index.html#widget/" + id));
  }
  EXPECT_EQ(shown, 6);
  // The hub and all the widgets share one environment.
  EXPECT_EQ(count_in_journal("environment in " + path_text(must(local_data_folder()))), 1);
  quit(hub);
}

TEST_F(Life, ClosingHidesTheHubAndASecondStartRestoresIt) {
  Page hub = start("--minimized");
  EXPECT_FALSE(IsWindowVisible(hub.window()));

  // Expects the hub to be hidden or about to be. The first `forget` drops older "page visible"
  // lines, so that only the second start can satisfy the wait; the last one makes the next round
  // wait for a new "page hidden". The second process hands over and ends with 0, and the hub
  // appears although that process was given --minimized.
  const auto restore = [&] {
    hub.wait_for("page hidden");
    hub.forget();
    EXPECT_EQ(Process(program, "--minimized").wait_for_exit(), 0u);
    hub.wait_for("page visible");
    EXPECT_TRUE(IsWindowVisible(hub.window()) && !IsIconic(hub.window()));
    hub.forget();
  };
  // The three rounds begin from a minimized start, a closed window and a minimized window.
  restore();
  PostMessageW(hub.window(), WM_SYSCOMMAND, SC_CLOSE, 0);
  restore();
  hub.call("plugin:window/minimize");
  restore();
  EXPECT_EQ(bounds_of(hub.window()).size(), (Size{1220, 790}));
  quit(hub);
}

TEST_F(Life, TheTrayIconOpensTheHubAndTheQuickMenu) {
  Page hub = start("--minimized");
  hub.listen("hub-navigate");

  move_pointer({900, 1000});
  click_tray(WM_RBUTTONUP);
  const Page menu = page("Menu Nhanh — Orvane Pro");
  // The menu is centred on the pointer, 138 being half of 276, and its lower edge stays 392 - 384
  // = 8 above the end of the work area.
  EXPECT_EQ(bounds_of(menu.window()), (Rect{900 - 138, work_area().bottom() - 392, 276, 384}));
  EXPECT_TRUE(has_extended_style(menu.window(), WS_EX_TOPMOST | WS_EX_TOOLWINDOW));
  EXPECT_TRUE(IsWindowVisible(menu.window()));

  click_tray(WM_LBUTTONUP);
  hub.wait_for(R"(posted {"event":"hub-navigate","payload":"home"})");
  EXPECT_TRUE(IsWindowVisible(hub.window()));
  hub.wait_for("page focused");
  // The menu was not closed by the test; it hides once the hub has been opened.
  menu.wait_for("page hidden");
}

TEST_F(Life, TheTrayIconReturnsAfterExplorerRestarts) {
  start();
  // The window and the number together identify the program's icon to the shell, which lets the
  // test act on it from another process.
  NOTIFYICONDATAW icon{.cbSize = sizeof icon, .hWnd = FindWindowW(L"OrvaneTray", nullptr), .uID = 1};
  // No flags are set, so nothing is modified; the call merely succeeds while the icon exists.
  const auto is_shown = [&] { return Shell_NotifyIconW(NIM_MODIFY, &icon); };
  ASSERT_TRUE(Shell_NotifyIconW(NIM_DELETE, &icon));
  ASSERT_FALSE(is_shown());
  // Explorer broadcasts this message when it has made a new taskbar, and programs add their icons
  // again on it.
  PostMessageW(HWND_BROADCAST, RegisterWindowMessageW(L"TaskbarCreated"), 0, 0);
  wait_until("the icon", is_shown);
}

TEST_F(Life, HotkeysWorkAndALogOffKeepsNotesOpen) {
  Page hub = start("--minimized");
  hub.listen("hub-navigate");
  // The hotkeys' thread may still be registering them.
  wait_until("the hub", [&] { return press_hotkey('W'), press_hotkey('E'), IsWindowVisible(hub.window()); });
  hub.wait_for(R"(posted {"event":"hub-navigate","payload":"events?date="})");

  press_hotkey('N');
  const Page note = page("Ghi chú nhanh");
  EXPECT_EQ(bounds_of(note.window()), (Rect{420, 160, 330, 270}));
  EXPECT_TRUE(has_extended_style(note.window(), WS_EX_TOPMOST));
  EXPECT_EQ(GetForegroundWindow(), note.window());
  note.wait_for("page focused");
  // A widget that appears meanwhile leaves the keyboard where it is.
  for (json::Value config : hub.call("list_widgets")) {
    // `config` is a copy, so it can be edited and sent back whole.
    if (config["widget_id"] != "clock-flip") continue;
    config["enabled"] = true;
    config["z_mode"] = "topmost";
    hub.call("update_widget", fmt::format(R"({{"config":{}}})", json::to_text(config)));
  }
  // Returns only when the widget has loaded its page; checked earlier, the foreground window would
  // prove nothing.
  page("Widget - clock-flip");
  EXPECT_EQ(GetForegroundWindow(), note.window());

  const HWND loop = FindWindowW(L"OrvaneEventLoop", nullptr);
  EXPECT_TRUE(SendMessageW(loop, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF));
  // FALSE says that the session goes on after all. The answered call below shows that the program
  // still runs.
  SendMessageW(loop, WM_ENDSESSION, FALSE, ENDSESSION_LOGOFF);  // called off
  hub.call("list_notes");
  SendMessageW(loop, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF);
  EXPECT_EQ(process->wait_for_exit(), 0u);

  // The note was open when the session ended, so this start has to bring it back without a hotkey.
  start();
  EXPECT_TRUE(IsWindowVisible(page("Ghi chú nhanh").window()));
}

TEST_F(Life, WithoutAWorkingWebViewABoxSaysSo) {
  const std::pair<const char*, const char*> faults[] = {{"runtime", "failed to find the WebView2 runtime (0x80070002)"},
                                                        {"environment", "failed to create the WebView2 environment"},
                                                        {"controller", "failed to create the web view"}};
  for (const auto& [fault, reason] : faults) {
    must(set_environment_variable("STAND_IN_FAULT", fault));
    // Not `start`, which would wait for a hub that never comes. `emplace` destroys the previous
    // process first.
    process.emplace(program, "");
    EXPECT_THAT(read_and_close_failure_box(), HasSubstr(std::string("khởi tạo giao diện WebView2:\n") + reason));
  }

  // A loader in the working folder is not ours.
  std::filesystem::rename(loader(), folder / "WebView2Loader.dll");
  // The working folder now holds the only loader, where an ordinary library search could find it.
  // The program must still fail, naming the path beside itself.
  process.emplace(program, "", folder.path());
  EXPECT_THAT(read_and_close_failure_box(), HasSubstr("failed to load " + path_text(loader())));
}

}  // namespace
}  // namespace orvane
