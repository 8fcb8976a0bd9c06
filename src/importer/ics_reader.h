#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/time.h"

// The syntax of iCalendar, as far as we read it. Whatever does not fit is passed over; nothing is an error.
namespace orvane {

// The values of one VEVENT, still escaped and without their parameters. They point into the text that was read.
struct IcsEvent {
  std::string_view uid;
  std::string_view recurrence_id;
  std::string_view summary;
  std::string_view description;
  std::string_view location;
  std::string_view start;
  std::string_view end;
  std::string_view rrule;
};

struct IcsTime {
  enum class Kind { Day, Floating, Utc };
  Kind kind;
  LocalTime written;  // without its seconds; 09:00 for a day
};

std::string unfold_ics_lines(std::string_view text);
// Leaves out events that are never closed, and those with neither a start nor a summary.
std::vector<IcsEvent> read_ics_events(std::string_view unfolded);
std::optional<IcsTime> parse_ics_datetime(std::string_view value);
std::string ics_unescape_text(std::string_view text);

}  // namespace orvane
