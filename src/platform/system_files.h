#pragma once

#include <cstdio>

#include "base/files.h"

// What file_system.cpp needs of each system.
namespace orvane::system_files {

// As fopen in binary mode, with errno; child processes do not inherit the file.
std::FILE* open(const Path& path, std::string_view mode);
bool flush_to_disk(std::FILE* file);
// Replaces the target, and returns once the new name is on the disk.
Result<void> rename_durably(const Path& from, const Path& to);

}  // namespace orvane::system_files
