#include "base/text.h"
#include "platform/system_desktop.h"
#include "platform/windows/com_scope.h"
#include "platform/windows/win32.h"

// Needs windows.h before it.
#include <shellapi.h>

namespace orvane {

static Result<void> shell_execute(const std::wstring& target, const wchar_t* arguments = nullptr) {
  const ComScope com;
  SHELLEXECUTEINFOW request{.cbSize = sizeof request,
                            .fMask = SEE_MASK_NOASYNC | SEE_MASK_FLAG_NO_UI,
                            .lpFile = target.c_str(),
                            .lpParameters = arguments,
                            .nShow = SW_SHOWNORMAL};
  if (!ShellExecuteExW(&request)) return win32_failure();
  return {};
}

// The link ends up on its handler's command line, where a quote or a blank could start another argument.
Result<void> SystemDesktop::open_link(const std::string& url) {
  return shell_execute(to_wide(replace_all(replace_all(url, "\"", "%22"), " ", "%20")));
}

Result<void> SystemDesktop::open_path(const Path& path) {
  return shell_execute(Path(path).make_preferred());
}

Result<void> SystemDesktop::reveal_path(const Path& path) {
  std::wstring selected = Path(path).make_preferred();
  std::erase(selected, L'"');
  // By its full path, so that no program of that name in the working folder is started instead.
  wchar_t windows_folder[MAX_PATH];
  if (GetSystemWindowsDirectoryW(windows_folder, MAX_PATH) == 0) return win32_failure();
  return shell_execute(Path(windows_folder) / "explorer.exe", (L"/select,\"" + selected + L'"').c_str());
}

}  // namespace orvane
