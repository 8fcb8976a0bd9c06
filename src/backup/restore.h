#pragma once

#include "backup/full_backup.h"

namespace orvane {

// The text of a backup file, unless it is longer than a restore takes.
Result<std::string> read_backup_file(const Path& file);

// Whether a restore would take the document, which is read through and kept nowhere.
Result<void> check_backup_document(std::string_view text);

// Saves the document's records over those with the same ids and replaces the settings; deletes no record and no file.
// Each record goes into the database as soon as it is read, so only the text is held whole. Answers a sentence for the
// user. When a write fails the rest is still restored, and the first error is the answer; a document that does not
// read changes nothing.
Result<std::string> restore_backup_document(Database& db, std::string_view text);

}  // namespace orvane
