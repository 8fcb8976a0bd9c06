#include "commands/command.h"

namespace orvane {

Commands widget_commands() {
  return {};
}

}  // namespace orvane
