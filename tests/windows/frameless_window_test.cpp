#include "program.h"

namespace orvane {
namespace {

class FramelessWindow : public ProgramTest {
 protected:
  Page open_note(Page& hub) {
    const json::Value note = hub.call("list_notes")[0];
    hub.call("open_note_window", fmt::format(R"({{"id":"{}"}})", note["id"].get<std::string>()));
    return page(note["title"]);
  }

  static bool is_following_pointer(const Page& page) {
    GUITHREADINFO info{.cbSize = sizeof info};
    return GetGUIThreadInfo(GetWindowThreadProcessId(page.window(), nullptr), &info) && info.hwndMoveSize;
  }

  // Leaves the button down. For a moment after it has seen the button up, Wine answers that it is still up, and the
  // program takes the press for a click already over; so the request is made again until the window follows. The
  // program has served a request by the time it answers the next call, and one made again while it follows does
  // nothing.
  static void drag(Page& page, Point from, Point by, const std::string& request) {
    move_pointer(from);
    set_left_button(true);
    wait_until("the drag", [&] {
      if (is_following_pointer(page)) return true;
      page.order({"post", request});
      page.call("list_notes");
      return is_following_pointer(page);
    });
    move_pointer({from.x + by.x, from.y + by.y});
  }

  static void release_at(Page& page, Rect bounds) {
    wait_until("the new bounds", [&] { return bounds_of(page.window()) == bounds; });
    set_left_button(false);
    wait_until("the drag's end", [&] { return !is_following_pointer(page); });
  }

  const std::string start_drag = R"({"id":0,"cmd":"plugin:window/start_drag"})";
};

TEST_F(FramelessWindow, ANoteIsDraggedAndResizedAndReopensThere) {
  Page hub = start("--minimized");
  Page note = open_note(hub);
  ASSERT_EQ(bounds_of(note.window()), (Rect{380, 180, 330, 280}));

  note.order({"post", start_drag});  // the button is up again already
  note.call("list_notes");
  note.call("list_notes");
  EXPECT_FALSE(is_following_pointer(note));

  drag(note, {500, 200}, {100, 50}, start_drag);
  hub.call("list_notes");  // the rest of the program lives on meanwhile
  release_at(note, {480, 230, 330, 280});
  drag(note, {808, 508}, {70, 20}, R"({"resize":3})");
  release_at(note, {480, 230, 400, 300});
  note.wait_for("bounds 400x300");

  wait_until("the stored size", [&] { return hub.call("list_notes")[0]["width"] == 400; });
  quit(hub);
  hub = start();
  EXPECT_EQ(bounds_of(open_note(hub).window()), (Rect{480, 230, 400, 300}));
}

TEST_F(FramelessWindow, MayBeClosedOrQuitInTheMiddleOfADrag) {
  Page hub = start();
  Page note = open_note(hub);
  drag(note, {500, 200}, {10, 10}, start_drag);
  hub.call("close_all_note_windows");
  wait_until("the note's end", [&] { return !IsWindow(note.window()); });
  set_left_button(false);  // Wine stays in the drag of a closed window until then
  // A release still to be read would end the next drag as it began. A click on the hub's page comes after it, so
  // once the page has the click, the release has been read.
  hub.forget();
  move_pointer({900, 160});
  set_left_button(true);
  set_left_button(false);
  hub.wait_for("released");

  drag(hub, {900, 160}, {10, 10}, start_drag);
  quit(hub);
}

TEST_F(FramelessWindow, TheHubFillsTheWorkAreaAndKeepsItsMinimumSize) {
  Page hub = start();
  const Rect before = bounds_of(hub.window());
  hub.call("plugin:window/toggle_maximize");
  EXPECT_EQ(hub.call("plugin:window/is_maximized"), true);
  // Wine claims a hidden taskbar, for which one row is left free.
  hub.wait_for(fmt::format("bounds {}x{}", work_area().width, work_area().height - 1));
  hub.call("plugin:window/toggle_maximize");
  EXPECT_EQ(bounds_of(hub.window()), before);

  drag(hub, {before.right() - 2, before.bottom() - 2}, {-800, -500}, R"({"resize":3})");
  release_at(hub, {before.x, before.y, 920, 620});
}

}  // namespace
}  // namespace orvane
