/*
 * Runs the shell on a test backend, with messages fed in as if pages had sent them and the replies
 * caught on their way out. The tests cover which windows and origins may call what, how calls wait
 * for the setup, how windows close and how background tasks end; the last one serves packed pages
 * without a shell. Work on the shell's state goes through on_loop. A test that expects commands to
 * be answered must call finish_setup first, because calls are held until then.
 */
#include <gmock/gmock.h>

#include <future>

#include "shell/access_rule.h"
#include "shell/invocation.h"
#include "shell/packed_pages.h"
#include "support/results.h"
#include "support/test_shell.h"

namespace orvane {
namespace {

using namespace std::string_view_literals;
using testing::ElementsAre;
using testing::HasSubstr;

// Keeps what each window's page was sent, as "label message".
class ShellTest : public testing::Test, public TestShell {
 protected:
  ShellTest() {
    shell().on_loop([this] {
      // The former listener is copied into the lambda before it is replaced, and still gets each
      // message after it is recorded; without that, whatever relied on it would hear nothing.
      backend().page_listener = [this, answers = backend().page_listener](const auto& label, const auto& message) {
        sent_.push_back(label + " " + message);
        answers(label, message);
      };
    });
  }
  // Stops the shell while sent_ still exists, as the listener writes to it through this.
  ~ShellTest() override { stop(); }

  // The one command, "echo", answers its argument "n".
  void finish_setup() {
    shell().on_loop([this] {
      shell().handle_commands([](Invocation call) {
        // Returning false leaves the command unclaimed, and the caller is told that it was not
        // found.
        if (call.command != "echo") return false;
        // map runs only if "n" was read; otherwise the argument's error is passed on as the
        // answer.
        call.respond(call.argument<std::int32_t>("n").map([](auto n) { return json::to_text(n); }));
        return true;
      });
    });
  }

  // Swapping with an empty list also clears sent_, so each call returns only what was sent since
  // the last one.
  std::vector<std::string> take_sent() {
    std::vector<std::string> taken;
    shell().on_loop([&] { taken.swap(sent_); });
    return taken;
  }

 private:
  std::vector<std::string> sent_;
};

TEST(AccessRule, GrantsByOriginWindowAndOperation) {
  // Pins the size of the list, so adding or removing an operation means changing this number too.
  EXPECT_EQ(granted_operations().size(), 110u);
  // "hub" counts only as a whole label, but "note_" and "w_" as beginnings. The last argument
  // decides as well: with false, even these windows are refused.
  for (const auto* label : {"hub", "note_", "note_a_b", "w_stock", "tray_menu", "alarm_popup", "live_wallpaper"}) {
    EXPECT_TRUE(is_call_allowed("plugin:window/start_drag", label, true)) << label;
    EXPECT_FALSE(is_call_allowed("plugin:window/start_drag", label, false)) << label;
  }
  // These labels miss the pattern by a little or altogether. They lose the plugin operations but
  // keep plain commands such as list_notes.
  for (const auto* label : {"note", "hub2", "google_keep_viewer"}) {
    EXPECT_FALSE(is_call_allowed("plugin:event/listen", label, true)) << label;
    EXPECT_TRUE(is_call_allowed("list_notes", label, true)) << label;
  }
  // The first three begin with the very text of the origin, so comparing beginnings would accept
  // them; their host or port differs.
  for (const auto* url : {"http://orvane.localhost.evil.test/", "http://orvane.localhost@evil.test/",
                          "http://orvane.localhost:81/", ""}) {
    EXPECT_FALSE(is_of_origin(url, "http://orvane.localhost")) << url;
  }
}

TEST_F(ShellTest, AnswersEveryGrantedOperationOfItsOwnModules) {
  finish_setup();
  for (const auto& operation : granted_operations()) {
    // Made again on each round in case the operation before closed it; the result is ignored
    // because the window may still be there.
    ignore(shell().create_window({.label = "w_a", .size = {200, 100}}));
    const bool is_ours = operation.starts_with("plugin:app/") || operation.starts_with("plugin:event/") ||
                         operation.starts_with("plugin:window/");
    // One set of arguments serves all operations, each taking the names it needs.
    const auto answer =
        call(operation,
             {{"label", "w_a"}, {"event", "e"}, {"value", true}, {"x", 5}, {"y", 6.4}, {"width", 300}, {"height", 90}});
    // Operations of other modules pass the access rule but find no handler, hence "not found" and
    // not "not allowed".
    EXPECT_EQ(error_of(answer), is_ours ? "(no error)" : "Command " + operation + " not found");
  }
  // The calls have moved and resized the window, and the y of 6.4 became 6.
  EXPECT_EQ(window("w_a")->outer, (Rect{5, 6, 300, 90}));
  EXPECT_EQ(must(call_for_text("plugin:window/outer_size")), R"({"width":1220,"height":790})");
  EXPECT_EQ(error_of(call("plugin:window/set_title")), "Command plugin:window/set_title not allowed by ACL");
}

TEST_F(ShellTest, HoldsCallsUntilTheSetupHasEndedAndAnswersBadOnes) {
  backend().send_from_page("hub", R"({"id":71,"cmd":"echo","args":{"n":7}})");
  EXPECT_THAT(take_sent(), ElementsAre());
  finish_setup();
  EXPECT_THAT(take_sent(), ElementsAre(R"(hub {"id":71,"ok":7})"));

  // Names must match exactly, including case and the trailing space.
  EXPECT_EQ(error_of(call("Echo ")), "Command Echo  not found");
  EXPECT_EQ(error_of(call("echo", nullptr)),
            "invalid args `n` for command `echo`: command echo missing required key n");
  EXPECT_EQ(error_of(call("echo", {{"n", 1.5}})),
            "invalid args `n` for command `echo`: invalid type: floating point `1.5`, expected i32");
  // Drops the replies to the calls above, so that the next check sees only its own two.
  take_sent();
  backend().send_from_page("hub", R"({"id":72,"cmd":"echo","bytes":true})");
  // The brackets are never closed, yet the reply names the nesting limit and still carries the id
  // of the broken message.
  backend().send_from_page("hub", R"({"id":73,"cmd":"echo","args":)" + std::string(200, '['));
  EXPECT_THAT(take_sent(), ElementsAre(HasSubstr("expected a value for key n but the IPC call used a bytes payload"),
                                       HasSubstr(R"({"id":73,"error":"recursion limit exceeded)")));
}

TEST_F(ShellTest, ForeignPagesCallNothingAndHearNothing) {
  finish_setup();
  must(shell().create_window({.label = "google_keep_viewer", .page = "https://keep.test/", .remote = true}));
  must(shell().create_window({.label = "w_listening"}));
  must(call_for_text("plugin:event/listen", {{"event", "settings-changed"}}, "w_listening"));
  take_sent();
  shell().on_loop([&] {
    // A foreign address is refused even under the trusted label "hub", and that page is told so.
    // The viewer's call gets no reply at all, and neither window receives the broadcast.
    for (const auto* label : {"hub", "google_keep_viewer"}) {
      backend().host().on_page_message(label, "https://keep.test/",
                                       R"({"id":71,"cmd":"plugin:event/listen","args":{"event":"settings-changed"}})");
    }
  });
  shell().broadcast("settings-changed", std::string("secret"));
  EXPECT_THAT(take_sent(), ElementsAre(R"(hub {"id":71,"error":"Command plugin:event/listen not allowed by ACL"})",
                                       R"(w_listening {"event":"settings-changed","payload":"secret"})"));
}

TEST_F(ShellTest, AClosedWindowFreesItsLabelButMayStillSave) {
  finish_setup();
  bool may_close = false;
  int destroyed = 0;
  must(shell().create_window({.label = "note_a",
                              .allows_close = [&] { return may_close; },
                              .on_event = [&](WindowEvent event) { destroyed += event == WindowEvent::Destroyed; }}));
  shell().close_window("note_a");
  EXPECT_TRUE(shell().has_window("note_a"));
  may_close = true;
  shell().close_window("note_a");
  EXPECT_FALSE(shell().has_window("note_a"));
  // The label is free at once, but the page of the closed window can still get a call answered,
  // such as a last save.
  EXPECT_EQ(must(call_for_text("echo", {{"n", 1}}, "note_a")), "1");
  fire_timers();
  EXPECT_EQ(destroyed, 1);
}

TEST_F(ShellTest, BlockedTasksHoldUpNeitherOtherTasksNorTheEnd) {
  std::promise<void> release;
  const auto released = release.get_future().share();
  // With a fixed pool of twenty threads or fewer, these tasks would take every thread and the one
  // that releases them would never run.
  for (int task = 0; task < 20; ++task) shell().spawn([released] { released.get(); });
  // An exception in a task must neither end the process nor keep the next task from running.
  shell().spawn([] { throw std::runtime_error("broken"); });
  shell().spawn([&] { release.set_value(); });
  settle();
  stop();
  EXPECT_EQ(error_of(shell().create_window({.label = "late"})), "the event loop has ended");
}

TEST(PackedPages, AreServedWithThePolicyAndTheScriptHashes) {
  // "<p>" as a Brotli stream of one stored block.
  const PackedAsset assets[] = {{"/index.html", "\x0b\x01\x80<p>\x03"sv}, {"/cut.js", "\x0b\x01\x80<"sv}};
  const std::string_view hashes[] = {"'sha256-a'"};
  const auto page = serve_page({assets, hashes}, {.path = "/index.html"});
  EXPECT_EQ(page.body, "<p>");
  ASSERT_EQ(page.headers.size(), 2u);
  EXPECT_THAT(page.headers[1].second, HasSubstr("; script-src 'self' 'sha256-a'; connect-src"));
  // The policy is 487 characters long without hashes; each hash adds itself and a space before it.
  EXPECT_EQ(page.headers[1].second.size(), 487 + " 'sha256-a'"sv.size());
  EXPECT_EQ(serve_page({assets, hashes}, {.path = "/cut.js"}).status, 500);
  // The path is looked up as written, so ".." is not resolved to the page that exists.
  EXPECT_EQ(serve_page({assets, hashes}, {.path = "/../index.html"}).status, 404);
}

}  // namespace
}  // namespace orvane
