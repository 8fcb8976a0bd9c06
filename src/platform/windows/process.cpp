#include "platform/process.h"

#include "platform/windows/win32.h"

// Needs windows.h before it.
#include <shellapi.h>

namespace orvane {

// No path and no variable can be longer.
static constexpr DWORD longest_text = 32768;

Result<Path> executable_path() {
  std::wstring path(longest_text, L'\0');
  path.resize(GetModuleFileNameW(nullptr, path.data(), longest_text));
  if (path.empty()) return win32_failure();
  return Path(path);
}

std::vector<std::string> command_line_arguments() {
  int count = 0;
  wchar_t** words = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::string> arguments;
  for (int i = 1; i < count; ++i) arguments.push_back(from_wide(words[i]));
  LocalFree(words);
  return arguments;
}

std::optional<std::string> environment_variable(const std::string& name) {
  std::wstring value(longest_text, L'\0');
  value.resize(GetEnvironmentVariableW(to_wide(name).c_str(), value.data(), longest_text));
  return value.empty() ? std::nullopt : std::optional(from_wide(value));
}

Result<void> set_environment_variable(const std::string& name, const std::optional<std::string>& value) {
  if (SetEnvironmentVariableW(to_wide(name).c_str(), value ? to_wide(*value).c_str() : nullptr)) return {};
  if (!value && GetLastError() == ERROR_ENVVAR_NOT_FOUND) return {};
  return win32_failure();
}

}  // namespace orvane
