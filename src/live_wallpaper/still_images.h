#pragma once

#include <vector>

#include "base/files.h"

namespace orvane {

// The pictures directly in a folder, sorted.
std::vector<Path> list_folder_images(const Path& folder);

// Windows keeps its lock-screen pictures without extensions, among icons and other small files. This copies those that
// are new into `destination` and answers the copies of all.
std::vector<Path> collect_spotlight_images(const Path& packages_folder, const Path& destination);

}  // namespace orvane
