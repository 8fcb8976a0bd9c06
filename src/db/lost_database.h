#pragma once

#include <optional>
#include <string>

#include "base/clock.h"
#include "base/files.h"
#include "db/start_notice.h"

namespace orvane {

// How the database file was found without the calendar, though it was not damaged.
enum class Loss { Missing, Empty, NoTables };

// Whether anything of ours in the default backup folder or beside the file tells that a calendar was here before. A
// first start, even one cut short, finds none.
bool left_traces(const Path& data_dir, bool has_snapshots);

// Whether the default backup folder still holds readable copies of the last backup under their own names.
bool keeps_latest_copies(const Path& data_dir);

// Before the empty calendar starts: sets aside what is left of the lost file, and keeps the readable copies of the last
// backup from the next one. Answers what the user has to hear of it, with the kept document to restore, if any.
StartNotice start_anew(const Path& data_dir, const Clock& clock, Loss loss);

// A notice told before what it tells is stored, so that a start cut short on the way leaves it to the next one. The
// opening stores it in the database, then forgets it here.
void tell_next_start(const Path& data_dir, const StartNotice& notice, const Clock& clock);
std::optional<StartNotice> unsaved_start_notice(const Path& data_dir);
void forget_unsaved_start_notice(const Path& data_dir);

// What the user hears when the newest snapshot took the place of the lost file.
StartNotice recovered_from_snapshot(const Path& data_dir, Loss loss, const Path& snapshot);

}  // namespace orvane
