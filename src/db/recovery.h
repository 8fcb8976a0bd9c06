#pragma once

#include "base/clock.h"
#include "base/files.h"

namespace orvane {

// Puts the newest healthy snapshot in the place of a damaged database file, which is kept under another name. A file
// that is only busy or unreadable is left alone, and so is a damaged one when there is no snapshot.
Result<void> recover_if_damaged(const Path& data_dir, const Clock& clock);

}  // namespace orvane
