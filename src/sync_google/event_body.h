#pragma once

#include <optional>
#include <string>

#include "base/clock.h"
#include "json/forward.h"
#include "records/event.h"

// From an event to Google's event resource.
namespace orvane {

inline constexpr std::string_view vietnam_zone = "Asia/Ho_Chi_Minh";
inline constexpr int vietnam_offset_seconds = 7 * 3600;

// Solar, not locked, and repeating in a way that a rule can say.
bool is_google_pushable_event(const CalendarEvent& event);

// The texts, the start and the end. Times are read in the clock's zone.
json::Value plain_event_body(const CalendarEvent& event, const Clock& clock);
// The same with the rule and the reminder, where the event has them.
json::Value google_event_body_from_event(const CalendarEvent& event, const Clock& clock);

// A PATCH keeps what it leaves out, so it has to clear the form of start and end that is not in use.
json::Value clearing_unused_times(json::Value body);
// Also clears a reminder that is off. Google's rule may say more than our fields can, and may come with exceptions,
// so it is replaced only on request.
json::Value google_event_patch(const CalendarEvent& event, bool with_recurrence, const Clock& clock);

// Equal for two events exactly when their fields give the same recurrence.
std::string recurrence_key(const CalendarEvent& event, const Clock& clock);
// As Google is told; nothing when the reminder is off.
std::optional<std::int32_t> reminder_minutes(const CalendarEvent& event);

// A text that is no date stays as it is.
std::string shift_date_text(const std::string& text, int days);

}  // namespace orvane
