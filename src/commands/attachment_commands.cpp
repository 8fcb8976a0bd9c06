#include "commands/command.h"

namespace orvane {

Commands attachment_commands() {
  return {};
}

}  // namespace orvane
