#pragma once

#include <string_view>

#include "base/clock.h"
#include "base/files.h"

namespace orvane {

// Appends to logs/app.log, which is rotated at 1 MiB. The levels are "INFO" and "WARN". Safe from any thread;
// a line that cannot be written is lost.
void append_log_line(const Path& data_dir, std::string_view level, std::string_view message, const Clock& clock);

}  // namespace orvane
