#pragma once

#include <string>
#include <vector>

#include "json/record.h"
#include "sync_google/google_http.h"

namespace orvane {

// Google's name for whichever calendar is the account's main one.
inline constexpr std::string_view primary_calendar = "primary";

struct GoogleCalendarEntry {
  std::string id;
  std::string summary;
  std::string background_color;
  bool primary = false;
  std::string access_role;
};

// clang-format off
template <>
inline constexpr auto json::form<GoogleCalendarEntry> = json::record("GoogleCalendarEntry",
    json::field<&GoogleCalendarEntry::id>("id"),
    json::field<&GoogleCalendarEntry::summary>("summary"),
    json::field<&GoogleCalendarEntry::background_color>("background_color"),
    json::field<&GoogleCalendarEntry::primary>("primary"),
    json::field<&GoogleCalendarEntry::access_role>("access_role"));
// clang-format on

GoogleResult<std::vector<GoogleCalendarEntry>> fetch_google_calendar_list(const GoogleHttp& http);

// Trimmed; a blank id stands for the primary calendar.
std::string calendar_or_primary(std::string_view calendar_id);

std::string calendars_url();
std::string events_url(std::string_view calendar_id);
std::string event_url(std::string_view calendar_id, std::string_view google_event_id);

}  // namespace orvane
