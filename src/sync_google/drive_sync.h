#pragma once

#include <cstdint>

#include "sync_google/google_http.h"

namespace orvane {

// Merges the account's application-data file into the database and writes the outcome back. Gives the number of
// notes taken from the file. A file that could not be merged is never overwritten.
GoogleResult<std::uint64_t> sync_drive_app_data(const GoogleServices& services, const GoogleHttp& http);

}  // namespace orvane
