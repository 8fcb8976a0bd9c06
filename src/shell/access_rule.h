#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orvane {

// The shell's own operations are named "plugin:<module>/<operation>".
bool is_builtin_operation(std::string_view command);
const std::vector<std::string>& granted_operations();

bool is_of_origin(std::string_view url, std::string_view origin);

// Our own pages may call every command of the application, and from our own kinds of window the granted operations.
bool is_call_allowed(std::string_view command, std::string_view window_label, bool from_own_origin);

}  // namespace orvane
