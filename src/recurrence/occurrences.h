#pragma once

#include <span>
#include <string>
#include <vector>

#include "base/date.h"
#include "records/done_occurrences.h"
#include "records/event.h"

namespace orvane {

// One dated instance of an event.
struct EventOccurrence {
  std::string event_id;
  std::string occurrence_date;
  std::string lunar_label;
  std::string title;
  std::string description;
  std::string event_time;
  std::int32_t duration_minutes = 0;
  bool is_all_day = false;
  std::string calendar_type;
  std::string recurrence_type;
  std::string icon_key;
  std::string color;
  std::string location;
  std::string meeting_url;
  bool is_done = false;
  bool is_locked = false;
  bool alert_enabled = false;
  std::vector<EventAttachment> attachments;

  bool operator==(const EventOccurrence&) const = default;
};

// clang-format off
template <>
inline constexpr auto json::form<EventOccurrence> = json::record("EventOccurrence",
    json::field<&EventOccurrence::event_id>("event_id"),
    json::field<&EventOccurrence::occurrence_date>("occurrence_date"),
    json::field<&EventOccurrence::lunar_label>("lunar_label"),
    json::field<&EventOccurrence::title>("title"),
    json::field<&EventOccurrence::description>("description"),
    json::field<&EventOccurrence::event_time>("event_time"),
    json::field<&EventOccurrence::duration_minutes>("duration_minutes"),
    json::field<&EventOccurrence::is_all_day>("is_all_day"),
    json::field<&EventOccurrence::calendar_type>("calendar_type"),
    json::field<&EventOccurrence::recurrence_type>("recurrence_type"),
    json::field<&EventOccurrence::icon_key>("icon_key"),
    json::field<&EventOccurrence::color>("color"),
    json::field<&EventOccurrence::location>("location"),
    json::field<&EventOccurrence::meeting_url>("meeting_url"),
    json::field<&EventOccurrence::is_done>("is_done"),
    json::field<&EventOccurrence::is_locked>("is_locked"),
    json::field<&EventOccurrence::alert_enabled>("alert_enabled"),
    json::field<&EventOccurrence::attachments>("attachments"));
// clang-format on

struct EventDay {
  const CalendarEvent* event;
  Date date;
};

// The days on which the events fall, by date, then by time of day, then in the order of the events. The range counts
// for its first 1200 days; an event with a limit is followed further, up to 3660 days after its start.
std::vector<EventDay> find_event_days(std::span<const CalendarEvent> events, Date from, Date to);

// The same as records. A text that is no date gives an empty list.
std::vector<EventOccurrence> expand_occurrences(std::span<const CalendarEvent> events, const DoneOccurrences& done,
                                                std::string_view from, std::string_view to);
// Their JSON text, as json::to_text writes them, in a fraction of the memory and the time.
std::string expand_occurrences_as_json(std::span<const CalendarEvent> events, const DoneOccurrences& done,
                                       std::string_view from, std::string_view to);

EventOccurrence build_occurrence(const CalendarEvent& event, Date date, const DoneOccurrences& done);

}  // namespace orvane
