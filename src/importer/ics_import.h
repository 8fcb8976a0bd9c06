#pragma once

#include <string_view>
#include <vector>

#include "base/clock.h"
#include "base/result.h"
#include "records/event.h"

namespace orvane {

class Database;

// Solar events whose ids come from their UIDs. TZID, EXDATE and INTERVAL have no say in when they fall.
std::vector<CalendarEvent> events_from_ics(std::string_view text, const Clock& clock);

// Gives the number saved. An event that was imported before is updated, and keeps what the user added to it here. One
// that our own export wrote keeps its id, and is left alone when it is still here.
Result<std::size_t> import_ics_text(Database& db, std::string_view text, const Clock& clock);

}  // namespace orvane
