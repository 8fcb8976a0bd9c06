#pragma once

#include <set>
#include <string>
#include <utility>

namespace orvane {

// Pairs of event id and occurrence date.
using DoneOccurrences = std::set<std::pair<std::string, std::string>>;

}  // namespace orvane
