#include "commands/command.h"

namespace orvane {

Commands google_commands() {
  return {};
}

}  // namespace orvane
