#include "json/json.h"
#include "platform/folders.h"
#include "platform/windows/win32.h"
#include "program.h"
#include "support/results.h"

namespace orvane {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;
using testing::StartsWith;

class WebView : public ProgramTest {
 protected:
  static std::string fetch(Page& page, const std::string& url, const std::string& header = {}) {
    // Drops earlier lines, so that a former fetch of the same address can't be taken for the
    // answer.
    page.forget();
    page.order({"fetch", url, header});
    // The space ends the address: without it ".../index.html" would also match a line for
    // ".../index.html#hub".
    return page.wait_for("fetched " + url + " ");
  }
};

TEST_F(WebView, ServesThePagesWithTheirPolicyAndVideosInRanges) {
  Page hub = start();
  EXPECT_THAT(hub.wait_for("fetched http://orvane.localhost/index.html#hub "),
              AllOf(StartsWith("200 "), HasSubstr("Content-Type: text/html"),
                    HasSubstr("Content-Security-Policy: default-src 'self'; object-src 'none'"),
                    HasSubstr("||<!doctype html>")));
  // A missing file on our own host is answered with 404 and not left to the network.
  EXPECT_THAT(fetch(hub, "http://orvane.localhost/nothing.js?v=1"), StartsWith("404 "));
  // This host merely begins like ours, so the program must not answer for it.
  EXPECT_EQ(fetch(hub, "http://orvane.localhost.example.com/index.html"), "from the network");

  const Path videos = must(app_data_folder()) / "live_wallpapers";
  std::filesystem::create_directories(videos);
  std::filesystem::copy_file(folder.write("clip", "0123456789"), videos / "clip.mp4");
  // The range includes both ends: bytes 2 to 5 of "0123456789" are "2345", four of ten.
  EXPECT_THAT(fetch(hub, "http://orvvideo.localhost/cache/clip.mp4?t=1", "Range: bytes=2-5"),
              AllOf(StartsWith("206 "), testing::EndsWith("Content-Range: bytes 2-5/10||2345")));
}

TEST_F(WebView, AnswersOnlyOurOwnPagesAndGrantsThemLittle) {
  Page hub = start();
  EXPECT_THAT(hub.history(), IsSupersetOf({"accelerator keys off", "zoom off", "developer tools off",
                                           "host objects off", "script added"}));
  // Accented letters and an emoji, which takes two UTF-16 units, must survive the way through wide
  // strings and back.
  EXPECT_EQ(hub.call("save_contact_group", R"({"group":{"id":"g","name":"Họ nội 🏮"}})")["name"], "Họ nội 🏮");
  // The third argument becomes the message's source address, so the same command is refused purely
  // by where it comes from.
  for (const char* source : {"https://example.com/", "http://orvane.localhost.example.com/", "about:blank"}) {
    EXPECT_EQ(hub.try_call("list_notes", "{}", source)["error"], "Command list_notes not allowed by ACL") << source;
  }

  Page widget = page("Widget - calendar-month");
  widget.order({"navigate", "https://example.com/"});
  widget.order({"open"});
  widget.order({"ask", "2"});  // the camera
  widget.order({"ask", "9"});  // sound without a click
  widget.listen("greeting");
  EXPECT_THAT(widget.history(), IsSupersetOf({"refused https://example.com/", "no new window", "permission 2 denied",
                                              "permission 9 allowed"}));

  // The filter lets a local server's page in, but it must hear nothing.
  widget.order({"navigate", "http://127.0.0.1/"});
  // The page that listened has been replaced by now; the event sent next must not reach the new
  // one.
  widget.wait_for("loaded http://127.0.0.1/");
  hub.call("plugin:event/emit", R"({"event":"greeting","payload":1})");
  EXPECT_THAT(widget.history(), Not(Contains(HasSubstr("greeting"))));
}

TEST_F(WebView, KeepsTheRemotePageApart) {
  Page hub = start();
  const std::string ours = path_text(must(local_data_folder()) / "web");
  // The empty quotes matter: the remote page's environment has its own folder and gets no
  // additional arguments.
  const std::string apart = fmt::format(R"(environment in {}-remote with "")", ours);
  // None yet: the second environment is created when the viewer is first opened.
  EXPECT_EQ(count_in_journal(apart), 0);
  hub.call("open_google_keep_viewer");
  Page keep = page("Google Keep — Orvane Pro");
  EXPECT_THAT(keep.history(), AllOf(IsSupersetOf({"messages off", "bounds 480x700"}), Not(Contains("script added"))));
  // The page itself gets 480x700, so the window has to be taller to hold its frame as well.
  EXPECT_GT(bounds_of(keep.window()).height, 700);
  // Even our own address isn't served to this page.
  EXPECT_EQ(fetch(keep, "http://orvane.localhost/index.html"), "from the network");
  EXPECT_EQ(count_in_journal(apart), 1);
  EXPECT_EQ(count_in_journal(fmt::format(R"(environment in {} with "--autoplay-policy=)", ours)), 1);
}

TEST_F(WebView, ReportsDroppedFilesWithTheirPaths) {
  Page hub = start();
  const std::string path = path_text(folder.write("gia phả.txt", "x"));
  hub.order({"drop", path, "30", "40"});
  // Doubled braces stand for single ones, so the line ends in two: one closes the payload, one the
  // message. The point is back in the page's coordinates although the drop was made in screen
  // coordinates.
  EXPECT_EQ(hub.wait_for(R"(posted {"event":"file-drop","payload":)"),
            fmt::format(R"({{"paths":[{}],"x":30,"y":40}}}})", json::to_text(path)));
  EXPECT_THAT(hub.history(), Contains(HasSubstr("file-drag-enter")));
}

TEST_F(WebView, ComesBackAfterItsProcessesFail) {
  Page hub = start();
  Page widget = page("Widget - calendar-month");
  // Crashes all the given pages before waiting for any, so their recoveries overlap. Forgetting
  // first makes "loaded " a new load, and the call shows that the page is answered again.
  const auto crash = [](std::initializer_list<Page*> pages, const char* kind) {
    for (Page* page : pages) page->forget(), page->order({"crash", kind});
    for (Page* page : pages) page->wait_for("loaded "), page->call("list_notes");
  };
  crash({&hub}, "1");  // its renderer
  // A failed renderer is recovered within the existing environment.
  EXPECT_EQ(count_in_journal("environment in"), 1);
  crash({&hub, &widget}, "0");  // the browser
  // Two pages lost their browser, yet one new environment serves both: the count goes from 1 to 2,
  // not 3.
  EXPECT_EQ(count_in_journal("environment in"), 2);
}

// As the wallpaper's does when Explorer ends.
TEST_F(WebView, IsClosedWhenItsWindowGoesDownWithAForeignParent) {
  Page hub = start();
  const Page widget = page("Widget - calendar-month");
  const HWND parent = CreateWindowW(L"Static", L"", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
  // As a child window it is destroyed together with its parent, without a WM_CLOSE beforehand.
  SetWindowLongPtrW(widget.window(), GWL_STYLE, WS_CHILD);
  SetParent(widget.window(), parent);
  DestroyWindow(parent);
  widget.wait_for("closed");

  hub.call("auto_arrange_all_widgets");
  // Arranging has to create a new window, as the old handle went down with its parent.
  EXPECT_NE(page("Widget - calendar-month").window(), widget.window());
}

TEST_F(WebView, IsClosedWhenItArrivesAfterItsWindowHasGone) {
  Page hub = start();
  Handle hold(CreateEventW(nullptr, TRUE, FALSE, L"StandInHold"));
  hub.call("open_google_keep_viewer");
  const HWND window = wait_for_window("Google Keep — Orvane Pro");
  PostMessageW(window, WM_CLOSE, 0, 0);
  wait_until("the window's end", [&] { return !IsWindow(window); });
  hold.reset();
  // The tab ties the match to the start of an entry. The late controller must be closed, exactly
  // once.
  wait_until("the closing", [&] { return count_in_journal("\tclosed") == 1; });
  quit(hub);
}

}  // namespace
}  // namespace orvane
