/*
 * Reads the program's own path and arguments from /proc, and wraps the environment variables.
 */
#include "platform/process.h"

#include <cstdlib>

#include "base/text.h"
#include "platform/file_system.h"
#include "platform/linux/posix.h"

namespace orvane {

Result<Path> executable_path() {
  std::error_code error;
  Path path = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return fail(error.message());
  // So it reads after an update has replaced the file.
  constexpr std::string_view replaced = " (deleted)";
  // For example, "/opt/app (deleted)" loses its last 10 characters and becomes "/opt/app".
  if (path.native().ends_with(replaced)) path = path.native().substr(0, path.native().size() - replaced.size());
  return path;
}

std::vector<std::string> command_line_arguments() {
  const std::string line = read_file("/proc/self/cmdline").value_or("");
  const auto pieces = split(line, '\0');
  if (pieces.size() < 2) return {};
  // Each argument ends in a zero byte, so "app\0--minimized\0" splits into "app", "--minimized"
  // and an empty piece; the first and last are dropped.
  return {pieces.begin() + 1, pieces.end() - 1};
}

std::optional<std::string> environment_variable(const std::string& name) {
  const char* value = std::getenv(name.c_str());
  // A variable set to empty text counts as unset, so callers fall back to their defaults.
  return value && *value ? std::optional<std::string>(value) : std::nullopt;
}

Result<void> set_environment_variable(const std::string& name, const std::optional<std::string>& value) {
  if ((value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str())) != 0) return errno_failure();
  return {};
}

}  // namespace orvane
