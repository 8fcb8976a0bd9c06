#pragma once

#include <optional>
#include <string>

#include "base/clock.h"
#include "json/forward.h"
#include "records/event.h"

// From Google's event resource to an event.
namespace orvane {

// The private property that marks an item of the lunar mirror.
inline constexpr const char* mirror_key_property = "orv_lunar_key";

bool is_cancelled(const json::Value& item);
std::optional<std::string> mirror_key_of(const json::Value& item);
// The video meeting that Google itself has attached; empty when there is none.
std::string conference_link(const json::Value& item);

// The same on every computer and at every pull.
std::string local_id_for(std::string_view google_event_id);

// A new event, not yet linked. Nothing when the item has no start.
std::optional<CalendarEvent> calendar_event_from_google_item(const json::Value& item, const Clock& clock);

// The same for every item that carries the same event, whatever its `updated`. A move changes only that.
std::string digest_of_google_item(const json::Value& item, const Clock& clock);

// `local` with the recurrence of `theirs`, and nothing else of it.
CalendarEvent with_rule_of(CalendarEvent local, const CalendarEvent& theirs);

// Google carries less than an event holds. So where an item says just what `local` would have sent, as the echo of our
// own push does, the local fields stay; only what differs is taken. `known_conference` is that of the last pull.
std::optional<CalendarEvent> updated_from_google_item(CalendarEvent local, const json::Value& item,
                                                      std::string_view known_conference, const Clock& clock);

}  // namespace orvane
