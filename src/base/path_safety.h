#pragma once

#include <string_view>

// Paths arrive in backups, in the Drive file and from pages. Test the text before anything asks the file system about
// it: merely looking at a network path sends the user's credentials there.
namespace orvane {

// Empty, with a NUL, a network or device path, or naming an alternate data stream.
bool is_unsafe_path(std::string_view path);

// For a folder named in the settings. Once trimmed it is not unsafe, has no ".." and is at most 260 bytes long.
bool is_safe_folder_path(std::string_view path);

}  // namespace orvane
