#pragma once

#include <nlohmann/json_fwd.hpp>

namespace orvane::json {

// Free JSON, whose objects keep their members in ascending byte order. Its definition (json/value.h) is slow to
// compile, so headers that only pass one along include this file.
using Value = nlohmann::json;

}  // namespace orvane::json
