#include "commands/command.h"

namespace orvane {

Commands note_commands() {
  return {};
}

}  // namespace orvane
