#pragma once

#include "backup/full_backup.h"

namespace orvane {

// Saves the backup's records over those with the same ids and replaces the settings; deletes no record and no file.
// Answers a sentence for the user. When a write fails the rest is still restored, and the first error is the answer.
Result<std::string> restore_backup(Database& db, const FullBackupPayload& backup);

}  // namespace orvane
