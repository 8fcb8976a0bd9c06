#include <limits>

#include "live_wallpaper/pause_rules.h"
#include "live_wallpaper/wallpaper_app.h"
#include "platform/file_system.h"

namespace orvane {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::StartsWith;

const std::string label = "live_wallpaper";

// A wallpaper that is playing the first of two downloaded videos.
struct Playing : testing::Test {
  Playing() {
    app.cache("morning-meadow.mp4");
    app.cache("arctic-aurora.webm");
    app.apply("morning-meadow");
    watch();
    app.take_broadcasts();
  }

  void watch(std::chrono::milliseconds later = 500ms) { app.app().live_wallpaper.watch(now += later); }
  std::string active_id() { return app.status().config.active_id; }

  WallpaperApp app;
  FakeWallpaperDesktop& desktop = app.wallpaper_desktop;
  LiveWallpaper::Tick now;
};

TEST(WallpaperConfig, IsRepairedWhenReadAndFallsBackAsAWhole) {
  WallpaperApp app;
  const auto load = [&](const json::Value& changes, const char* left_out = "") {
    json::Value stored = json::to_value(default_live_wallpaper_config());
    stored.update(changes);
    stored.erase(left_out);
    must(app.db().kv_set("live_wallpaper_config", json::to_text(stored)));
    return json::to_value(app.status().config);
  };
  EXPECT_EQ(load({{"volume", 1.5},
                  {"playback_rate", 0.1},
                  {"brightness", 0},
                  {"blur_px", 99},
                  {"dim_opacity", 80},
                  {"playlist_interval_min", 0},
                  {"schedule_mode", "Playlist"},
                  {"catalog_url", " "}}),
            load({{"volume", 1.0},
                  {"playback_rate", 0.25},
                  {"brightness", 50},
                  {"blur_px", 10},
                  {"dim_opacity", 55},
                  {"playlist_interval_min", 1}}));
  EXPECT_EQ(load({{"volume", 0.1}})["volume"], 0.1);
  EXPECT_EQ(load({{"blur_px", 3}}, "schedule_mode")["blur_px"], 3);
  EXPECT_EQ(load({{"blur_px", 3}}, "auto_start")["blur_px"], 0);
  EXPECT_EQ(load({{"blur_px", 3}, {"volume", "1"}})["blur_px"], 0);
}

TEST_F(Playing, ItsWindowIsEmbeddedAndGoesOnlyWhenStopped) {
  EXPECT_EQ(app.status().desktop_layer, "win11-progman");
  EXPECT_EQ(desktop.covered, desktop.primary_screen);
  app.shell().close_window(label);
  ASSERT_TRUE(app.window(label));
  EXPECT_TRUE(app.window(label)->visible);

  must(app.call("toggle_live_wallpaper_pause"));
  watch();
  const auto status = app.call_for<LiveWallpaperStatus>("stop_live_wallpaper");
  EXPECT_FALSE(status.window_active || status.effective_paused || status.config.enabled || status.config.manual_paused);
  EXPECT_EQ(status.desktop_layer, "inactive");
  EXPECT_EQ(status.config.active_id, "morning-meadow");
  watch(5s);
  must(app.call("stop_live_wallpaper"));
  EXPECT_FALSE(app.window(label));
  EXPECT_EQ(desktop.restorations, 1);
}

TEST_F(Playing, QuittingRestoresTheDesktopAndKeepsTheChoice) {
  app.shell().on_loop([this] { app.backend().host().on_session_ending(); });
  app.stop();
  EXPECT_EQ(desktop.restorations, 1);
  EXPECT_TRUE(load_live_wallpaper_config(app.db()).enabled);
}

TEST_F(Playing, OptionsReachThePageBounded) {
  app.configure({{"volume", 3}, {"blur_px", 40}, {"monitor_mode", "all"}});
  const auto sent = app.take_broadcasts();
  ASSERT_EQ(sent.size(), 2U);
  EXPECT_EQ(sent[0].event, "live-wallpaper-config");
  EXPECT_EQ(sent[0].payload["volume"], 1);
  EXPECT_EQ(sent[0].payload["blur_px"], 10);
  EXPECT_EQ(sent[1].event, "live-wallpaper-status-changed");
  EXPECT_EQ(desktop.covered, desktop.virtual_screen);
  EXPECT_FALSE(app.configure({{"stream_url", "  "}}).window_active);
}

TEST_F(Playing, NextWalksDownloadsThenOwnVideosAndEndsAPause) {
  app.cache("extra.mp4");
  app.cache("not an id.mp4");
  const std::string own = app.add_own("a.mp4").id;
  must(app.call("toggle_live_wallpaper_pause", {{"paused", true}}));
  for (const std::string& id : std::vector<std::string>{"arctic-aurora", "extra", own, "morning-meadow"}) {
    const auto config = app.call_for<LiveWallpaperStatus>("next_live_wallpaper").config;
    EXPECT_EQ(config.active_id, id);
    EXPECT_FALSE(config.manual_paused);
  }
}

TEST_F(Playing, DeletingTheActiveVideoTurnsItOff) {
  EXPECT_TRUE(
      app.call_for<LiveWallpaperStatus>("delete_live_wallpaper_cache", {{"id", "arctic-aurora"}}).window_active);
  const auto status = app.call_for<LiveWallpaperStatus>("delete_live_wallpaper_cache", {{"id", "morning-meadow"}});
  EXPECT_FALSE(status.window_active || status.config.enabled);
  EXPECT_EQ(status.config.stream_url, "");
  EXPECT_EQ(status.downloaded_count, 0U);
  EXPECT_THAT(error_of(app.call("next_live_wallpaper")), StartsWith("Chưa có video nền động nào"));
}

TEST_F(Playing, TheWatchdogFollowsTheDesktopAndTheScreen) {
  desktop.covered.reset();
  desktop.layer = "classic-workerw";
  watch();
  EXPECT_EQ(app.status().desktop_layer, "classic-workerw");

  desktop.primary_screen = {0, 0, 320, 200};
  watch();
  EXPECT_EQ(desktop.covered, (Rect{0, 0, 640, 480}));
}

TEST_F(Playing, AWindowMadeWithoutADesktopWaitsHiddenForOne) {
  must(app.call("stop_live_wallpaper"));
  desktop.layer = fail("no desktop");
  EXPECT_EQ(error_of(app.call("next_live_wallpaper")), "no desktop");
  EXPECT_FALSE(app.window(label)->visible);
  desktop.layer = "win11-progman";
  watch();
  EXPECT_TRUE(app.window(label)->visible);
}

TEST_F(Playing, ADestroyedWindowIsMadeAgainAtMostEveryTwoSeconds) {
  app.shell().with_window(label, [this](Window& window) {
    desktop.destroyed = window.native_handle();
    app.backend().window_error = "no web view";
  });
  watch();
  watch();
  app.shell().on_loop([this] { app.backend().window_error.clear(); });
  watch(1999ms);
  EXPECT_FALSE(app.window(label));
  watch(1ms);
  EXPECT_TRUE(app.window(label));
}

TEST_F(Playing, StartsWithTheApplicationOnlyWithAutoStart) {
  for (const bool auto_start : {true, false}) {
    const LiveWallpaperConfig config = app.configure({{"auto_start", auto_start}}).config;
    WallpaperApp next_run([&](TestApp& starting) {
      must(save_live_wallpaper_config(*must(Database::open(starting.data_dir(), starting.desktop.area, starting.clock)),
                                      config));
    });
    EXPECT_EQ(next_run.status().window_active, auto_start);
    next_run.app().live_wallpaper.watch(now);
    EXPECT_EQ(next_run.status().window_active, auto_start);
  }
}

TEST_F(Playing, APlaylistStepsAfterFullIntervalsAndKeepsAManualPause) {
  watch(1h);
  app.configure({{"schedule_mode", "playlist"}, {"playlist_interval_min", 2}, {"manual_paused", true}});
  watch();
  watch(119s);
  EXPECT_EQ(active_id(), "morning-meadow");
  watch(1s);
  EXPECT_EQ(active_id(), "arctic-aurora");
  EXPECT_TRUE(app.status().config.manual_paused);

  must(app.call("stop_live_wallpaper"));
  watch(1h);
  app.apply("arctic-aurora");
  watch();
  EXPECT_EQ(active_id(), "arctic-aurora");
}

TEST_F(Playing, TheDayCycleTakesTheFirstDownloadedVideoOfTheHour) {
  app.cache("phuquoc-ocean.mp4");
  app.cache("autumn-maple.mp4");
  app.configure({{"schedule_mode", "day_cycle"}});
  const std::pair<const char*, const char*> hours[] = {{"04:59", "arctic-aurora"},  {"05:00", "morning-meadow"},
                                                       {"11:59", "morning-meadow"}, {"12:00", "phuquoc-ocean"},
                                                       {"17:59", "phuquoc-ocean"},  {"18:00", "arctic-aurora"}};
  for (const auto& [time, id] : hours) {
    app.clock.set(fmt::format("2025-06-15T{}:00+07:00", time));
    watch(30s);
    EXPECT_EQ(active_id(), id) << time;
  }
}

TEST_F(Playing, APauseIsAnnouncedOnlyWhenItChanges) {
  std::vector<std::string> heard;
  for (const bool on_battery : {false, true, true, false}) {
    desktop.on_battery = on_battery;
    watch();
    for (const auto& [event, payload] : app.take_broadcasts()) heard.push_back(event + json::to_text(payload));
  }
  EXPECT_THAT(heard, ElementsAre(R"(live-wallpaper-pause{"paused":true,"reason":"battery"})",
                                 R"(live-wallpaper-pause{"paused":false,"reason":""})"));
}

TEST(PauseRules, TheFirstMatchWins) {
  constexpr Rect monitor{1920, 0, 1280, 1024};
  const ForegroundWindow covering{{1922, 2, 1276, 1020}, monitor, true};
  const ForegroundWindow maximized{{1920, 0, 1280, 1021}, monitor, true};
  const struct {
    LiveWallpaperConfig config;
    bool on_battery;
    std::optional<ForegroundWindow> foreground;
    std::string reason;
  } cases[] = {
      {{.manual_paused = true}, true, covering, "manual"},
      {{}, true, covering, "battery"},
      {{.pause_on_maximized = true, .pause_on_battery = false}, true, covering, "fullscreen"},
      {{.pause_on_fullscreen = false, .pause_on_maximized = true}, false, covering, "maximized"},
      {{.pause_on_maximized = true}, false, maximized, "maximized"},
      {{}, false, maximized, ""},
      {{.pause_on_maximized = true}, false, ForegroundWindow(), ""},
      {{.pause_on_maximized = true}, false, std::nullopt, ""},
  };
  for (const auto& [config, on_battery, foreground, reason] : cases) {
    EXPECT_EQ(decide_pause(config, on_battery, foreground), (LiveWallpaperPause{!reason.empty(), reason})) << reason;
  }
}

struct StillWallpapers : testing::Test {
  StillWallpapers() {
    for (const char* name : {"b.JPG", "a.png", "c.gif", "d.jpg/e.jpg"})
      app.folder.write(std::string("ảnh/") + name, "x");
  }

  Result<json::Value> next(const std::string& from, bool spotlight) {
    return app.call("next_desktop_wallpaper", {{"folder", from}, {"useSpotlight", spotlight}});
  }

  std::vector<std::string> take_shown() {
    std::vector<std::string> names;
    for (const Path& image : std::exchange(app.wallpaper_desktop.still_wallpapers, {}))
      names.push_back(path_text(image.filename()));
    return names;
  }

  WallpaperApp app;
  const std::string folder = path_text(app.folder / "ảnh");
};

TEST_F(StillWallpapers, ComeInTurnFromAFolderOrSpotlight) {
  for (int step = 0; step < 3; ++step) must(next(folder, false));
  EXPECT_THAT(take_shown(), ElementsAre("a.png", "b.JPG", "a.png"));

  const std::string assets = "Packages/Microsoft.Windows.ContentDeliveryManager_x/LocalState/Assets/";
  const std::string jpeg = "\xFF\xD8\xFF" + std::string(149'997, 'x');
  app.folder.write(assets + "lake", jpeg);
  app.folder.write(assets + "small", jpeg.substr(0, 149'999));
  app.folder.write(assets + "png", "\x89PNG" + jpeg);
  app.folder.write("Packages/Other/LocalState/Assets/other", jpeg);
  app.wallpaper_desktop.packages = app.folder / "Packages";
  EXPECT_EQ(must(next(folder, true)), path_text(app.data_dir() / "spotlight_cache" / "lake.jpg"));
  must(next(" ", false));
  EXPECT_THAT(take_shown(), ElementsAre("lake.jpg", "lake.jpg"));
  EXPECT_EQ(list_folder(app.data_dir() / "spotlight_cache").size(), 1U);

  app.desktop.env.supports_spotlight = false;
  EXPECT_THAT(error_of(next("", true)), StartsWith("Không tìm thấy ảnh hợp lệ."));
  EXPECT_TRUE(next(folder, true));
}

TEST_F(StillWallpapers, RotateAtTheStoredIntervalUnlessTheLiveWallpaperIsOn) {
  auto now = std::chrono::steady_clock::now();
  const auto changes_after = [&](std::chrono::seconds later, const json::Value& on, const json::Value& minutes) {
    const json::Value settings = {
        {"wallpaper_auto_change", on}, {"wallpaper_interval_min", minutes}, {"wallpaper_folder", folder}};
    must(app.db().kv_set("app_settings", json::to_text(settings)));
    app.app().still_rotation.tick(now += later);
    return !take_shown().empty();
  };
  EXPECT_FALSE(changes_after(1h, "true", 1));
  EXPECT_TRUE(changes_after(0s, true, 1));
  constexpr auto most = std::numeric_limits<std::uint64_t>::max();
  const std::pair<json::Value, std::chrono::minutes> intervals[] = {{0, 1min},
                                                                    {5, 5min},
                                                                    {"5", 30min},
                                                                    {-5, 30min},
                                                                    {2.5, 30min},
                                                                    {10080, 10080min},
                                                                    {10081, 10080min},
                                                                    {20000, 10080min},
                                                                    {most / 2, 10080min},
                                                                    {most / 2 + 1, 10080min},
                                                                    {most, 10080min},
                                                                    {std::numeric_limits<std::int64_t>::min(), 30min}};
  for (const auto& [stored, interval] : intervals) {
    EXPECT_FALSE(changes_after(interval - 1s, true, stored)) << stored;
    EXPECT_TRUE(changes_after(1s, true, stored)) << stored;
  }
  app.apply(app.add_own("a.mp4").id);
  EXPECT_FALSE(changes_after(1h, true, 1));
  must(app.call("stop_live_wallpaper"));
  EXPECT_TRUE(changes_after(0s, true, 1));
}

}  // namespace
}  // namespace orvane
