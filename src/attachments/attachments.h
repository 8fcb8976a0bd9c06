#pragma once

#include <string_view>

#include "base/result.h"

// Handing an attached file to the system. Only a file in the attachments folder, or one that an event or a note names,
// gets through, and a program is never started.
namespace orvane {

class Database;
class Desktop;

Result<void> open_attachment_file(Database& db, Desktop& desktop, std::string_view file_path);
Result<void> reveal_attachment_file(Database& db, Desktop& desktop, std::string_view file_path);

}  // namespace orvane
