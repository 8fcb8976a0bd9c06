#pragma once

#include <optional>
#include <string>

namespace orvane {

// The kind of installer that this program file was packed into, such as "nsis".
std::optional<std::string> bundle_type();

}  // namespace orvane
