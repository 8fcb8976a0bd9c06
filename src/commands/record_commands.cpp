#include "commands/command.h"

namespace orvane {

Commands record_commands() {
  return {};
}

}  // namespace orvane
