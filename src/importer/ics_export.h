#pragma once

#include <span>
#include <string>
#include <string_view>

#include "base/clock.h"
#include "records/event.h"

namespace orvane {

// Every UID that we write is an event's id at this domain, so that a file of ours names our events when it comes back.
inline constexpr std::string_view own_uid_domain = "orvane.invalid";

// One VEVENT for each event, with floating times and unfolded lines. iCalendar has no lunar rules, so a lunar event
// repeats on the solar date of its start.
std::string export_events_to_ics(std::span<const CalendarEvent> events, const Clock& clock);

}  // namespace orvane
