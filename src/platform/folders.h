#pragma once

#include <optional>

#include "base/files.h"

// None of these is created by asking for it.
namespace orvane {

// Ours, under %APPDATA% or $XDG_DATA_HOME: the database, attachments and logs.
Result<Path> app_data_folder();
// Ours, under %LOCALAPPDATA% or $XDG_STATE_HOME: what stays on this computer, such as the web view's storage.
Result<Path> local_data_folder();
// The user's, when it exists.
std::optional<Path> documents_folder();
Path temp_folder();

}  // namespace orvane
