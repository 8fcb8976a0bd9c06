#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "records/google.h"
#include "sync_google/google_http.h"

namespace orvane {

struct CalendarCounts {
  std::uint64_t pulled = 0;
  std::uint64_t pushed = 0;
  std::uint64_t deleted = 0;
};

// The two-way sync of solar events: deletions and edits go out, Google's changes come in, new events go out. So of two
// edits the one sent last wins, a deletion here beats an edit there, and an unsent edit beats a deletion there.
// Advances the account's sync_token, which the caller saves. Fails only on a 401 or when the database does.
Result<CalendarCounts> sync_google_calendar_events(const GoogleServices& services, const GoogleHttp& http,
                                                   SyncAccount& account, std::vector<std::string> calendars,
                                                   std::vector<std::string>& warnings);

}  // namespace orvane
