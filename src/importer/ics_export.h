#pragma once

#include <span>
#include <string>

#include "base/clock.h"
#include "records/event.h"

namespace orvane {

// One VEVENT for each event, with floating times and unfolded lines. iCalendar has no lunar rules, so a lunar event
// repeats on the solar date of its start.
std::string export_events_to_ics(std::span<const CalendarEvent> events, const Clock& clock);

}  // namespace orvane
