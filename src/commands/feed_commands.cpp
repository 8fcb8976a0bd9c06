#include "commands/command.h"

namespace orvane {

Commands feed_commands() {
  return {};
}

}  // namespace orvane
