/*
 * Runs the application's long-lived jobs, each on a detached thread of its own, from one table
 * that also fixes their order of start. The jobs share one App by reference, so it has to outlive
 * them all. Several of them pace themselves on its quitting signal, which is also what ends their
 * loops.
 */
#include "app/background_threads.h"

#include <thread>

#include "alarm/alarm_daemon.h"
#include "app/hotkeys.h"
#include "backup/local_backup.h"
#include "platform/foreground.h"
#include "sync_google/auto_sync.h"
#include "windows_mgr/alarm_popup.h"
#include "windows_mgr/widget_window.h"

namespace orvane {
namespace {

void live_wallpaper_watchdog_thread(App& app) {
  app.quitting.repeat_every(LiveWallpaper::watch_period,
                            [&] { app.live_wallpaper.watch(std::chrono::steady_clock::now()); });
}

void alarm_daemon_thread(App& app) {
  const auto show = [&app](const AlarmPayload& payload) { show_alarm_popup(app.windows, app.pending_alarms, payload); };
  // The daemon is a temporary that lives until run returns, and it reaches the popup only through
  // this callback.
  AlarmDaemon(app.db, app.clock, app.snoozes, show).run(app.quitting);
}

void widget_zorder_thread(App& app) {
  // One watcher serves all ticks, while the foreground is asked about anew at each.
  WidgetZOrderWatcher watcher(app.windows);
  app.quitting.repeat_every(WidgetZOrderWatcher::period, [&] { watcher.tick(desktop_is_foreground()); });
}

void wallpaper_rotation_thread(App& app) {
  app.quitting.repeat_every(StillRotation::check_period,
                            [&] { app.still_rotation.tick(std::chrono::steady_clock::now()); });
}

void backup_thread(App& app) {
  auto_backup_thread(app.db, app.clock, app.quitting);
}

// A plain function pointer lets the table be constexpr and still take a lambda without captures.
struct BackgroundThread {
  void (*body)(App&);
  bool needs_desktop = false;
};

// In the order of their start: wallpaper watchdog, hotkeys, reminders, z-order, still wallpapers, Google, backup.
constexpr BackgroundThread threads[] = {
    {.body = live_wallpaper_watchdog_thread},
    {.body = hotkey_thread, .needs_desktop = true},
    {.body = alarm_daemon_thread},
    {.body = widget_zorder_thread, .needs_desktop = true},
    {.body = wallpaper_rotation_thread},
    {.body = [](App& app) { google_auto_sync_thread(app.google, app.shell); }},
    {.body = backup_thread},
};

}  // namespace

// Starting a thread can throw, which becomes a failed result here; threads started before that
// keep running.
Result<void> start_background_threads(App& app, Session session) {
  return contain_exceptions([&] {
    for (const BackgroundThread& thread : threads) {
      if (thread.needs_desktop && session == Session::Headless) continue;
      // An exception that left a thread's function would end the whole process, so it is contained
      // and ends only that job.
      std::thread([&app, body = thread.body] { ignore(contain_exceptions([&] { body(app); })); }).detach();
    }
  });
}

}  // namespace orvane
