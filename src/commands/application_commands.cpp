/*
 * Answers the pages' requests about the program as a whole: its Windows environment, its start
 * notices, outside links, the hub and quitting. The handlers pass straight through to the
 * database, desktop or shell, and quit_app alone has an order of steps to keep.
 */
#include "commands/application_commands.h"

#include "commands/command.h"
#include "db/database.h"
#include "platform/external_link.h"
#include "windows_mgr/hub_window.h"

namespace orvane {
namespace {

WindowsEnv get_windows_env(App& app) {
  return app.desktop.windows_env();
}

Result<void> open_link(App& app, const std::string& url) {
  return open_external_url(app.desktop, url);
}

Result<std::vector<StartNotice>> get_start_notices(App& app) {
  return app.db.start_notices();
}

// Once the user has read them.
Result<void> dismiss_start_notices(App& app) {
  return app.db.dismiss_start_notices();
}

void open_hub_section(App& app, const std::string& tab) {
  show_hub_section(app.shell, tab);
}

}  // namespace

// The stop signal goes up first, because the windows, the Google services and the live wallpaper
// all hold it. The shell exits last, once the wallpaper is detached and the write-ahead log is
// checkpointed.
void quit_app(App& app) {
  app.quitting.raise();
  app.live_wallpaper.detach();
  app.db.checkpoint_wal();
  app.shell.exit();
}

Commands application_commands() {
  static constexpr Command rows[] = {
      sync_command<get_windows_env>("get_windows_env"),
      sync_command<get_start_notices>("get_start_notices"),
      sync_command<dismiss_start_notices>("dismiss_start_notices"),
      sync_command<open_link>("open_external_url", "url"),
      sync_command<open_hub_section>("open_hub_section", "tab"),
      sync_command<quit_app>("quit_app"),
  };
  return rows;
}

}  // namespace orvane
