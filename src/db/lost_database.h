#pragma once

#include <optional>
#include <string>

#include "base/clock.h"
#include "base/files.h"

namespace orvane {

// How the database file was found without the calendar, though it was not damaged.
enum class Loss { Missing, Empty, NoTables };

// Whether anything of ours in the default backup folder or beside the file tells that a calendar was here before. A
// first start, even one cut short, finds none.
bool left_traces(const Path& data_dir, bool has_snapshots);

// Before the empty calendar starts: sets aside what is left of the lost file, and keeps the readable copies of the last
// backup from the next one. Answers what the user has to hear of it.
std::string start_anew(const Path& data_dir, const Clock& clock, Loss loss);

// What the user hears when the newest snapshot took the place of the lost file.
std::string recovered_from_snapshot(const Path& data_dir, Loss loss, const Path& snapshot);

}  // namespace orvane
