#include "sync_google/timestamps.h"

#include "base/text.h"

namespace orvane {

std::optional<Instant> parse_sync_timestamp(std::string_view text) {
  const auto time = LocalTime::parse_rfc3339(trim(text));
  return time ? std::optional(time->instant()) : std::nullopt;
}

bool timestamp_newer(std::string_view a, std::string_view b) {
  const auto first = parse_sync_timestamp(a);
  const auto second = parse_sync_timestamp(b);
  return first || second ? first > second : a > b;
}

bool timestamp_at_least(std::string_view a, std::string_view b) {
  return !timestamp_newer(b, a);
}

}  // namespace orvane
