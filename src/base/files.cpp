#include "base/files.h"

#include <cerrno>
#include <fstream>

#include "base/unicode.h"

namespace orvane {

Path path_from_text(std::string_view text) {
  const auto valid = to_valid_utf8(text);
  return Path(std::u8string(valid.begin(), valid.end()));
}

std::string path_text(const Path& path) {
  try {
    const auto text = path.u8string();
    return to_valid_utf8({reinterpret_cast<const char*>(text.data()), text.size()});
  } catch (const std::filesystem::filesystem_error&) {
    return "\uFFFD";  // a Windows name with half a surrogate pair
  }
}

static std::filesystem::file_status status_of(const Path& path) {
  std::error_code ignored;
  return std::filesystem::status(path, ignored);
}

bool path_exists(const Path& path) {
  return exists(status_of(path));
}

bool is_file(const Path& path) {
  return is_regular_file(status_of(path));
}

bool is_folder(const Path& path) {
  return is_directory(status_of(path));
}

Result<std::string> read_file(const Path& path, std::uint64_t most_bytes) {
  std::ifstream file(path, std::ios::binary);
  std::string bytes;
  char block[16 * 1024];
  while (file) {
    file.read(block, sizeof block);
    bytes.append(block, static_cast<std::size_t>(file.gcount()));
    if (bytes.size() > most_bytes) return fail("file is larger than {} bytes", most_bytes);
  }
  if (!file.eof()) return fail(std::generic_category().message(errno));
  return bytes;
}

}  // namespace orvane
