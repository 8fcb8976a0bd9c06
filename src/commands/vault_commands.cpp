#include "commands/command.h"

namespace orvane {

Commands vault_commands() {
  return {};
}

}  // namespace orvane
