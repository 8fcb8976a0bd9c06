/*
 * Drives the window commands of a test application whose screens, tray, clock and timers are under
 * the test's control. A test issues commands with call() or acts on the shell, then compares three
 * things: the window behind a label, the record in the database and the events sent to the pages.
 * Taking event names also clears them, so each check covers what happened since the last one. Work
 * on the backend goes through on_loop().
 */
#include <gmock/gmock.h>

#include "app_support/test_app.h"
#include "db/sql.h"
#include "records/widget_config.h"
#include "windows_mgr/note_window.h"
#include "windows_mgr/widget_window.h"

namespace orvane {
namespace {

using testing::ElementsAre;

class Windows : public testing::Test, public TestApp {
 protected:
  StickyNote open_note(const std::string& id) {
    const auto note = must(db().save_note({.id = id, .pos_x = 100, .pos_y = 100, .width = 300, .height = 200}));
    // Time moves on between saving and opening, so an update time touched by opening would differ
    // from the returned note's.
    clock.advance_seconds(60);
    must(call("open_note_window", {{"id", id}}));
    return note;
  }

  StickyNote stored_note(const std::string& id) { return must(db().find_note(id)).value(); }

  WidgetConfig stored_widget(const std::string& id) {
    const auto all = must(db().list_widget_configs());
    return *std::ranges::find(all, id, &WidgetConfig::widget_id);
  }

  void move(const std::string& label, Point physical) {
    shell().with_window(label, [&](Window& window) { window.set_physical_position(physical); });
    settle();
  }

  void click_tray(MouseButton button) {
    shell().on_loop([&] { backend().tray->on_click(button, {1800, 1060}); });
    settle();
  }
};

TEST_F(Windows, OpeningAndClosingANoteDoesNotMakeItNewer) {
  const auto saved = open_note("a-1");
  // The label replaces the hyphen with an underscore, while the address keeps the id as it is.
  EXPECT_EQ(window("note_a_1")->options.page, "orvane://localhost/index.html#note/a-1");
  EXPECT_TRUE(stored_note("a-1").is_open);
  must(call("close_all_note_windows"));
  EXPECT_FALSE(window("note_a_1"));
  // Compares the whole record: is_open is back to its old value and no other field has changed.
  EXPECT_EQ(stored_note("a-1"), saved);
  must(call("open_note_window", {{"id", "A-1"}}));
  // Three commands, yet two events.
  EXPECT_THAT(take_event_names(), ElementsAre("notes-changed", "notes-changed"));
}

TEST_F(Windows, ANoteIsMarkedClosedUnlessTheApplicationQuits) {
  for (const auto* id : {"closed", "deleted", "kept"}) open_note(id);
  take_broadcasts();
  must(call("plugin:window/close", {{"label", "note_closed"}}));
  EXPECT_THAT(take_event_names(), ElementsAre("notes-changed"));  // for the pages that count open notes
  must(call("delete_note", {{"id", "deleted"}}));
  EXPECT_THAT(take_event_names(), ElementsAre("notes-changed"));
  // Raised before the window closes. The note then stays marked as open, and no event is sent.
  app().quitting.raise();
  shell().close_window("note_kept");
  EXPECT_THAT(take_event_names(), ElementsAre());
  EXPECT_FALSE(stored_note("closed").is_open);
  EXPECT_FALSE(window("note_deleted"));
  EXPECT_TRUE(stored_note("kept").is_open);
}

TEST_F(Windows, ADragIsStoredThrottledInLogicalPixelsAndAtItsEnd) {
  shell().on_loop([this] { backend().screens[0].scale_factor = 1.5; });
  open_note("a");
  // The first move is stored at once, 300 / 1.5 = 200; the next two fall into the waiting time.
  for (const int x : {300, 330, 360}) move("note_a", {x, 150});
  EXPECT_EQ(stored_note("a").pos_x, 200);
  fire_timers();
  // The timer stores the latest place, 360 / 1.5 = 240, and skips 330.
  EXPECT_EQ(stored_note("a").pos_x, 240);
  // The width is logical too and must not be multiplied or divided by the scale on the way.
  EXPECT_EQ(stored_note("a").width, 300);

  move("note_a", {600, 150});
  // The place of a minimised window must not replace the pending one. Closing then stores 600 /
  // 1.5 = 400 without waiting for the timer.
  move("note_a", {-32000, -32000});  // minimised
  shell().close_window("note_a");
  EXPECT_EQ(stored_note("a").pos_x, 400);
}

TEST_F(Windows, WidgetWindowsFollowTheirConfiguration) {
  auto clock_widget = stored_widget("clock-flip");
  clock_widget.enabled = true;
  // Modes are matched with their case: "Desktop" is not "desktop" and gives an ordinary window.
  for (const auto& [z_mode, layer] : {std::pair{"desktop", WidgetLayer::Desktop},
                                      {"topmost", WidgetLayer::Topmost},
                                      {"Desktop", WidgetLayer::Ordinary}}) {
    clock_widget.z_mode = z_mode;
    // Shifts the widget in each round, so the check of outer.x proves that the window follows the
    // new configuration.
    clock_widget.x -= 10;
    EXPECT_EQ(call_for<WidgetConfig>("update_widget", {{"config", json::to_value(clock_widget)}}), clock_widget);
    EXPECT_EQ(window("w_clock_flip")->layer, layer);
    // Showing a widget must not take the focus from the user's work.
    EXPECT_FALSE(window("w_clock_flip")->options.focused);
    EXPECT_EQ(window("w_clock_flip")->outer.x, clock_widget.x);
  }
  // The pack replaces the enabled set: the clock goes, "Weather" fails on its capital letter, and
  // the unknown id is passed over without an error.
  must(call("apply_widget_pack", {{"enabledIds", {"stock", "Weather", "unknown"}}}));
  EXPECT_EQ(must(call_for_text("plugin:window/list")), R"(["hub","w_stock"])");

  take_broadcasts();
  // The pack has closed the clock's window, so enabling the widget needs a new one, and this makes
  // its creation fail.
  shell().on_loop([this] { backend().window_error = "no room"; });
  EXPECT_EQ(error_of(call("update_widget", {{"config", json::to_value(clock_widget)}})),
            "Không thể tạo cửa sổ widget clock-flip: no room");
  // A failed update is not announced to the pages.
  EXPECT_THAT(take_event_names(), ElementsAre());
}

TEST_F(Windows, ArrangingGoesOnAfterAFailedSaveAndReportsIt) {
  desktop.area = {0, 0, 800, 1040};
  // A second connection to the same file adds a trigger that refuses updates of one widget, so a
  // single save fails in the middle of the arrangement.
  must(must(Connection::open_connection(data_dir() / "orvane.db"))
           .exec_batch("CREATE TRIGGER refuse BEFORE UPDATE ON widget_configs WHEN new.widget_id = 'calendar-day' "
                       "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
  EXPECT_THAT(error_of(call("auto_arrange_all_widgets")), testing::HasSubstr("refused"));
  // Sent in spite of the error, because other widgets have moved.
  EXPECT_THAT(take_event_names(), ElementsAre("widgets-changed"));
  // Arranged within the 800 pixel area: 492 + 296 = 788 leaves 12 at the right.
  EXPECT_EQ(window("w_events_list")->outer, (Rect{492, 328, 296, 224}));
  EXPECT_EQ(stored_widget("quotation").x, 0);
  EXPECT_EQ(stored_widget("stock").width, 248);
  EXPECT_FALSE(window("w_stock"));
}

TEST_F(Windows, DesktopWidgetsComeBackOnceEachTimeTheUserTurnsToTheDesktop) {
  WidgetZOrderWatcher watcher(app().windows);
  // The pairs are the desktop state and whether the widget must reappear. It does when the state
  // changes from false to true, but not while it stays true.
  for (const auto& [on_desktop, shown] :
       {std::pair{false, false}, {true, true}, {true, false}, {false, false}, {true, true}}) {
    // Hidden before each tick, so being visible afterwards can only be the tick's doing.
    shell().with_window("w_calendar_month", &Window::hide);
    watcher.tick(on_desktop);
    EXPECT_EQ(window("w_calendar_month")->visible, shown);
  }
}

TEST_F(Windows, TheClickThatDismissedTheQuickMenuDoesNotReopenIt) {
  click_tray(MouseButton::Right);
  // Centred on the click at 1800 it would start at 1662; the margin at the right edge holds it at
  // 1636.
  EXPECT_EQ(window("tray_menu")->outer, (Rect{1636, 648, 276, 384}));
  shell().on_loop([this] { backend().host().on_window_event("tray_menu", WindowEvent::Blurred); });
  // One millisecond short of the limit: the click still counts as the one that took the focus
  // away.
  clock.advance_milliseconds(279);
  click_tray(MouseButton::Right);
  EXPECT_FALSE(window("tray_menu")->visible);
  EXPECT_THAT(take_event_names(), ElementsAre());

  // Now 280 ms have passed since the blur. The ignored click did not restart the wait.
  clock.advance_milliseconds(1);
  click_tray(MouseButton::Right);
  EXPECT_TRUE(window("tray_menu")->visible);
  // With the menu in view, a click hides it.
  click_tray(MouseButton::Right);
  EXPECT_FALSE(window("tray_menu")->visible);
  must(call("open_tray_menu"));
  // Unlike a click, the command doesn't toggle: a second one leaves the menu visible.
  must(call("open_tray_menu"));
  EXPECT_TRUE(window("tray_menu")->visible);
  // One event for the click that reopened the menu and one for each of the two commands.
  EXPECT_THAT(take_event_names(), ElementsAre("tray-menu-opened", "tray-menu-opened", "tray-menu-opened"));
}

TEST_F(Windows, AReminderIsAnnouncedLateToANewPopupAndAtOnceToAnOldOne) {
  must(call("trigger_test_alarm"));
  // The popup is new, so its event waits for a timer.
  EXPECT_THAT(take_event_names(), ElementsAre());
  fire_timers();
  EXPECT_THAT(take_event_names(), ElementsAre("alarm-triggered"));
  // Hidden, not closed: the window still exists, so the next reminder is announced without a timer
  // and shows it again.
  shell().with_window("alarm_popup", &Window::hide);
  must(call("trigger_test_alarm"));
  EXPECT_THAT(take_event_names(), ElementsAre("alarm-triggered"));
  EXPECT_TRUE(window("alarm_popup")->visible);
}

}  // namespace
}  // namespace orvane
