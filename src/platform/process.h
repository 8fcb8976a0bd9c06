#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/files.h"

namespace orvane {

Result<Path> executable_path();
// Without the program's own name.
std::vector<std::string> command_line_arguments();

// Nothing when it is unset or empty.
std::optional<std::string> environment_variable(const std::string& name);
// Without a value, removes it. Only for the start of the process, before there are other threads.
Result<void> set_environment_variable(const std::string& name, const std::optional<std::string>& value);
// Removes the variables with which a parent process could open the web view to a debugger or move its data.
Result<void> remove_inherited_variables();

}  // namespace orvane
