#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "sync_google/google_http.h"

namespace orvane {

struct MirrorOutcome {
  std::uint64_t created = 0;
  // Sums up the writes that failed. The next run tries them again.
  std::optional<std::string> warning;
};

// Google knows no lunar recurrence, so each occurrence of the next three years becomes a plain event in a calendar of
// its own. Nothing is read back from there. A large backlog is worked off over several runs.
GoogleResult<MirrorOutcome> export_lunar_calendar_to_google(const GoogleServices& services, const GoogleHttp& http);

}  // namespace orvane
