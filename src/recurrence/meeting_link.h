#pragma once

#include <string>
#include <string_view>

namespace orvane {

// The first link to a known meeting service, spelled as in the text; empty when there is none.
std::string find_meeting_url(std::string_view text);

inline std::string find_meeting_url(const std::string& description, const std::string& location) {
  return find_meeting_url(description + " " + location);
}

}  // namespace orvane
