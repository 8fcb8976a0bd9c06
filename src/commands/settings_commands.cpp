#include "commands/command.h"

namespace orvane {

Commands settings_commands() {
  return {};
}

}  // namespace orvane
