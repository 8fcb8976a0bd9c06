#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "base/result.h"

namespace orvane {

using Path = std::filesystem::path;

// The only way between texts and paths: on Windows, Path(std::string) and Path::string() are not UTF-8.
Path path_from_text(std::string_view text);
std::string path_text(const Path& path);

// Unlike their namesakes in std::filesystem these never throw; what cannot be asked about is absent.
bool path_exists(const Path& path);
bool is_file(const Path& path);
bool is_folder(const Path& path);

}  // namespace orvane
