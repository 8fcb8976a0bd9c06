#include "base/text.h"
#include "platform/picker_texts.h"
#include "platform/system_desktop.h"
#include "platform/windows/com_scope.h"
#include "platform/windows/win32.h"

// Needs windows.h before it.
#include <commdlg.h>

namespace orvane {

// One whole path, or a folder followed by the names in it. Each ends in a NUL, and an empty text ends the list.
static std::vector<std::string> chosen_paths(std::wstring_view buffer) {
  const std::string list = from_wide(buffer.substr(0, buffer.find(std::wstring(2, L'\0'))));
  if (list.empty()) return {};
  const auto texts = split(list, '\0');
  if (texts.size() == 1) return {list};
  std::vector<std::string> paths;
  for (const auto name : std::span(texts).subspan(1)) {
    paths.push_back(path_text(path_from_text(texts.front()) / path_from_text(name)));
  }
  return paths;
}

// The dialog's buttons would speak the system's language. Each time it comes forward they are named again, before it
// is seen; a hook of this thread alone, since the dialog runs on it.
static LRESULT CALLBACK name_buttons(int code, WPARAM wparam, LPARAM lparam) {
  if (code == HCBT_ACTIVATE) {
    const auto dialog = reinterpret_cast<HWND>(wparam);
    SetDlgItemTextW(dialog, IDOK, to_wide(picker_texts::open).c_str());
    SetDlgItemTextW(dialog, IDCANCEL, to_wide(picker_texts::cancel).c_str());
  }
  return CallNextHookEx(nullptr, code, wparam, lparam);
}

std::vector<std::string> SystemDesktop::pick_files(const std::string& title, std::span<const FileFilter> filters,
                                                   bool several, const Path& folder) {
  const ComScope com;
  const std::wstring wide_title = to_wide(title);
  std::wstring filter_list;
  for (const auto& [name, patterns] : filters) filter_list += to_wide(name) + L'\0' + to_wide(patterns) + L'\0';
  std::wstring buffer(several ? 65536 : 4096, L'\0');

  OPENFILENAMEW dialog{.lStructSize = sizeof dialog,
                       .lpstrFilter = filter_list.c_str(),
                       .nFilterIndex = 1,
                       .lpstrFile = buffer.data(),
                       .nMaxFile = static_cast<DWORD>(buffer.size()),
                       .lpstrInitialDir = folder.empty() ? nullptr : folder.c_str(),
                       .lpstrTitle = wide_title.c_str(),
                       .Flags = OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR};
  if (several) dialog.Flags |= OFN_ALLOWMULTISELECT;
  const HHOOK hook = SetWindowsHookExW(WH_CBT, name_buttons, nullptr, GetCurrentThreadId());
  const BOOL chosen = GetOpenFileNameW(&dialog);
  if (hook) UnhookWindowsHookEx(hook);
  if (!chosen) return {};
  return several ? chosen_paths(buffer) : chosen_paths(buffer.c_str());
}

void SystemDesktop::show_error_box(const std::string& title, const std::string& message) {
  MessageBoxW(nullptr, to_wide(message).c_str(), to_wide(title).c_str(), MB_OK | MB_ICONERROR);
}

}  // namespace orvane
