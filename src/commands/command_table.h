#pragma once

#include <vector>

#include "commands/command.h"

namespace orvane {

const std::vector<Command>& command_table();

// Runs or starts the command that the call names. False, without an answer, when there is none.
bool dispatch_invoke(App& app, Invocation call);

}  // namespace orvane
