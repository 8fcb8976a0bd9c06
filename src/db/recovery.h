#pragma once

#include <optional>
#include <string>

#include "base/clock.h"
#include "base/files.h"
#include "db/start_notice.h"

namespace orvane {

// Puts the newest healthy snapshot in the place of a damaged database file, which is kept under another name. A file
// that is only busy or unreadable is left alone, and so is a damaged one when there is no snapshot. A file that is
// missing, empty or without tables, beside traces of an earlier calendar, is lost the same way: it is recovered from a
// snapshot too, and without one, the readable copies of the last backup are kept from the next one. The answer tells
// the user of either.
Result<std::optional<StartNotice>> recover_if_damaged(const Path& data_dir, const Clock& clock);

}  // namespace orvane
