#include "commands/command.h"

namespace orvane {

Commands calendar_file_commands() {
  return {};
}

}  // namespace orvane
