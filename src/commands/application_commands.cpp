#include "commands/command.h"

namespace orvane {
namespace {

WindowsEnv get_windows_env(App& app) {
  return app.desktop.windows_env();
}

}  // namespace

Commands application_commands() {
  static constexpr Command rows[] = {
      sync_command<get_windows_env>("get_windows_env"),
  };
  return rows;
}

}  // namespace orvane
