#include "sync_google/calendars.h"

#include "base/addresses.h"
#include "base/text.h"
#include "base/url.h"
#include "json/value.h"

namespace orvane {

GoogleResult<std::vector<GoogleCalendarEntry>> fetch_google_calendar_list(const GoogleHttp& http) {
  const std::string url = fmt::format("{}/calendar/v3/users/me/calendarList?maxResults=100", addresses::google_apis);
  const FailureTexts texts{"Không thể tải danh sách lịch Google: {}", "Không thể tải danh sách lịch Google (HTTP {}).",
                           reconnect_text};
  std::vector<GoogleCalendarEntry> entries;
  for (const json::Value& item : TRY(http.list_items(url, texts))) {
    GoogleCalendarEntry entry{
        json::text_member(item, "id").value_or(""), json::text_member(item, "summary").value_or("Lịch Google"),
        json::text_member(item, "backgroundColor").value_or("#38bdf8"),
        json::bool_member(item, "primary").value_or(false), json::text_member(item, "accessRole").value_or("reader")};
    if (!entry.id.empty()) entries.push_back(std::move(entry));
  }
  return entries;
}

std::string calendar_or_primary(std::string_view calendar_id) {
  return std::string(is_blank(calendar_id) ? primary_calendar : trim(calendar_id));
}

std::string calendars_url() {
  return fmt::format("{}/calendar/v3/calendars", addresses::google_apis);
}

std::string events_url(std::string_view calendar_id) {
  return fmt::format("{}/{}/events", calendars_url(), percent_encode(calendar_id));
}

std::string event_url(std::string_view calendar_id, std::string_view google_event_id) {
  return fmt::format("{}/{}", events_url(calendar_id), percent_encode(google_event_id));
}

}  // namespace orvane
