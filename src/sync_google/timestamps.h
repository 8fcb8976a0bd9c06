#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/time.h"

// Record timestamps compare as instants, whatever their offsets. One that parses is later than one that does not,
// and two that do not compare as bytes.
namespace orvane {

std::optional<Instant> parse_sync_timestamp(std::string_view text);
bool timestamp_newer(std::string_view a, std::string_view b);
bool timestamp_at_least(std::string_view a, std::string_view b);

// For picking the date or the time out of a text that may be anything: nothing when it is too short, or when a cut
// would split a character.
std::optional<std::string> text_between(std::string_view text, std::size_t first_byte, std::size_t end_byte);

}  // namespace orvane
