/*
 * Converts paths to and from UTF-8 and answers simple questions about them without throwing. The
 * three questions share one status lookup.
 */
#include "base/files.h"

#include "base/unicode.h"

namespace orvane {

Path path_from_text(std::string_view text) {
  // The char8_t string tells the path that its input is UTF-8, whatever the system's code page.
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
  // Links are followed, so one whose target is gone counts as absent.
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

}  // namespace orvane
