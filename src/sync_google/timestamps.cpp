/*
 * Orders timestamp texts by the instant they stand for and cuts byte ranges out of UTF-8 text.
 */
#include "sync_google/timestamps.h"

#include "base/text.h"
#include "base/unicode.h"

namespace orvane {

std::optional<Instant> parse_sync_timestamp(std::string_view text) {
  const auto time = LocalTime::parse_rfc3339(trim(text));
  return time ? std::optional(time->instant()) : std::nullopt;
}

bool timestamp_newer(std::string_view a, std::string_view b) {
  const auto first = parse_sync_timestamp(a);
  const auto second = parse_sync_timestamp(b);
  // An empty optional ranks below any instant, so one comparison covers the mixed cases.
  // 08:00+07:00 and 01:00Z on the same day are equal, hence neither is newer.
  return first || second ? first > second : a > b;
}

bool timestamp_at_least(std::string_view a, std::string_view b) {
  return !timestamp_newer(b, a);
}

std::optional<std::string> text_between(std::string_view text, std::size_t first_byte, std::size_t end_byte) {
  const auto splits = [&](std::size_t at) { return at < text.size() && is_continuation_byte(text[at]); };
  // A text of exactly end_byte bytes passes, since splits() looks only at positions inside it.
  if (text.size() < end_byte || splits(first_byte) || splits(end_byte)) return std::nullopt;
  return std::string(text.substr(first_byte, end_byte - first_byte));
}

}  // namespace orvane
