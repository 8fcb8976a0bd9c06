#include "commands/command.h"

namespace orvane {

Commands alarm_commands() {
  return {};
}

}  // namespace orvane
