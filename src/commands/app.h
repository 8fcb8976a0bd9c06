#pragma once

#include "alarm/alarm_queues.h"
#include "base/clock.h"
#include "base/stop_signal.h"
#include "feeds/system_monitor.h"
#include "live_wallpaper/download.h"
#include "live_wallpaper/live_wallpaper.h"
#include "live_wallpaper/still_rotation.h"
#include "platform/desktop.h"
#include "shell/shell.h"
#include "sync_google/services.h"
#include "windows_mgr/window_manager.h"

namespace orvane {

class Database;
class HttpTransport;

// What the application is given from outside. Tests and the headless driver put their own here.
struct Services {
  const Clock& clock;
  HttpTransport& http;
  Desktop& desktop;
  WallpaperDesktop& wallpaper_desktop;
};

// Everything a command or a background thread may reach. There is one, and it lives as long as the process.
// Features never see it: each takes the few things it needs.
struct App : Services {
  Shell& shell;
  Database& db;
  StopSignal quitting;
  PendingAlarmQueue pending_alarms;
  SnoozeQueue snoozes;
  SystemMonitorState system_monitor;
  WindowManager windows{shell, desktop, db, clock, quitting};
  std::mutex google_sync_lock;
  GoogleServices google{db, http, clock, quitting, google_sync_lock};
  LiveWallpaper live_wallpaper{db, shell, wallpaper_desktop, clock, quitting};
  VideoDownloads video_downloads{db, http, shell};
  StillRotation still_rotation{db, desktop, wallpaper_desktop};
};

}  // namespace orvane
