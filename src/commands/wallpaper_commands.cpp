#include "commands/command.h"

namespace orvane {

Commands wallpaper_commands() {
  return {};
}

}  // namespace orvane
