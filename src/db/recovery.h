#pragma once

#include <optional>
#include <string>

#include "base/clock.h"
#include "base/files.h"

namespace orvane {

// Puts the newest healthy snapshot in the place of a damaged database file, which is kept under another name. A file
// that is only busy or unreadable is left alone, and so is a damaged one when there is no snapshot. An empty file
// without a snapshot makes an empty calendar: then the readable copies of the last backup are kept from the next one,
// and the answer tells the user so.
Result<std::optional<std::string>> recover_if_damaged(const Path& data_dir, const Clock& clock);

}  // namespace orvane
