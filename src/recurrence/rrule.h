#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/clock.h"

// Between an event's recurrence fields and an iCalendar RRULE, for calendar files and for Google alike.
namespace orvane {

struct CalendarEvent;

// The rule itself, without white space around it or a leading "RRULE:".
std::string_view rrule_body(std::string_view line);

// Stores the line as given in rrule, and fills recurrence_type, weekdays and recurring_limit from it. UNTIL becomes
// end_date; without one, only a "once" event keeps the end_date that it has.
// `days_moved` is how far the start's date moved on its way into local time: the rule's weekdays move with it.
void read_rrule(CalendarEvent& event, std::string_view line, const Clock& clock, int days_moved = 0);

// Whether a stored rule is one that we read a repeat from, in a form that a strict reader takes too. One that is not
// is never written out: the event's fields say what it is.
bool reads_as_rule(std::string_view line);

// UNTIL has to be written in the same manner as the start that it goes with.
enum class RuleTimes { Floating, Utc };

// The rule of a solar event, without "RRULE:"; nothing for a kind of recurrence that has none. A limit wins over an end
// date. A stored rule with INTERVAL says more than the fields can, so it is kept as far as they still agree with it.
std::optional<std::string> write_rrule(const CalendarEvent& event, RuleTimes times, const Clock& clock);

// Only FREQ and the BYDAY of the workday kinds.
std::optional<std::string> fixed_rrule(std::string_view recurrence_type);

}  // namespace orvane
