#include "commands/command.h"

namespace orvane {

Commands keep_commands() {
  return {};
}

}  // namespace orvane
