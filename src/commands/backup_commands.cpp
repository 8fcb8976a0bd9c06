#include "commands/command.h"

namespace orvane {

Commands backup_commands() {
  return {};
}

}  // namespace orvane
