/*
 * Judges paths by their text alone, without touching the file system; the folder test adds its
 * limits to the general one.
 */
#include "base/path_safety.h"

#include "base/text.h"
#include "base/unicode.h"

namespace orvane {

bool is_unsafe_path(std::string_view path) {
  if (path.empty() || path.find('\0') != path.npos) return true;
  // Windows takes either separator in any place.
  const std::string start = replace_all(path.substr(0, 4), "/", "\\");
  if (start.starts_with(R"(\\)") || start == R"(\??\)") return true;
  // The search skips two characters to let a drive's colon through: "C:\a" passes, "C:\a:b" does
  // not.
  return path.find(':', first_characters(path, 2).size()) != path.npos;
}

bool is_safe_folder_path(std::string_view path) {
  constexpr std::size_t most_bytes = 260;
  path = trim(path);
  return !is_unsafe_path(path) && path.size() <= most_bytes && !contains(path, "..");
}

}  // namespace orvane
