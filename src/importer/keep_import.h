#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/clock.h"
#include "base/result.h"

// Notes from the JSON files of Google Takeout. Each gets a new id, and both functions give the number saved.
namespace orvane {

class Database;

// The text holds one note or a list of them. Trashed and empty ones are left out.
Result<std::size_t> import_keep_takeout_json(Database& db, std::string_view text, const Clock& clock);
// Skips a file that is too large, unreadable or not JSON: a Takeout folder holds many that are no notes.
Result<std::size_t> import_keep_takeout_files(Database& db, const std::vector<std::string>& paths, const Clock& clock);

}  // namespace orvane
