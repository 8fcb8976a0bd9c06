#include "commands/command.h"

namespace orvane {

Commands event_commands() {
  return {};
}

}  // namespace orvane
