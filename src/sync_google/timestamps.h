#pragma once

#include <optional>
#include <string_view>

#include "base/time.h"

// Record timestamps compare as instants, whatever their offsets. One that parses is later than one that does not,
// and two that do not compare as bytes.
namespace orvane {

std::optional<Instant> parse_sync_timestamp(std::string_view text);
bool timestamp_newer(std::string_view a, std::string_view b);
bool timestamp_at_least(std::string_view a, std::string_view b);

}  // namespace orvane
