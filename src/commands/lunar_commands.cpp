#include "commands/command.h"

namespace orvane {

Commands lunar_commands() {
  return {};
}

}  // namespace orvane
