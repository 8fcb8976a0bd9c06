#pragma once

#include <cstdint>
#include <cstdio>

#include "base/files.h"

// What file_system.cpp needs of each system.
namespace orvane::system_files {

// As fopen in binary mode, with errno; child processes do not inherit the file.
std::FILE* open(const Path& path, std::string_view mode);
// For reading, and only a regular file: a device or a pipe may never end, and opening a pipe waits for a writer.
Result<std::FILE*> open_regular(const Path& path);
// `long` is too short for the offsets of large files on Windows.
bool seek(std::FILE* file, std::uint64_t offset);
bool flush_to_disk(std::FILE* file);
// Replaces the target, and returns once the new name is on the disk.
Result<void> rename_durably(const Path& from, const Path& to);

}  // namespace orvane::system_files
