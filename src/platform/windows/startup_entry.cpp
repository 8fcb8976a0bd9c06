#include "platform/process.h"
#include "platform/system_desktop.h"
#include "platform/windows/win32.h"

namespace orvane {
namespace {

constexpr const wchar_t* value_name = L"Orvane";

using Key = std::unique_ptr<HKEY__, decltype(&RegCloseKey)>;

Result<Key> open_run_key(REGSAM access) {
  HKEY key = nullptr;
  const LSTATUS status =
      RegOpenKeyExW(HKEY_CURRENT_USER, LR"(Software\Microsoft\Windows\CurrentVersion\Run)", 0, access, &key);
  if (status != ERROR_SUCCESS) return fail("Không mở được Registry Run key (code {})", status);
  return Key(key, RegCloseKey);
}

}  // namespace

bool SystemDesktop::is_run_at_startup() {
  const auto key = open_run_key(KEY_READ);
  DWORD size = 0;
  return key && RegQueryValueExW(key->get(), value_name, nullptr, nullptr, nullptr, &size) == ERROR_SUCCESS;
}

Result<void> SystemDesktop::set_run_at_startup(bool on) {
  const Key key = TRY(open_run_key(KEY_WRITE));
  if (!on) {
    const LSTATUS status = RegDeleteValueW(key.get(), value_name);
    if (status != ERROR_SUCCESS && status != ERROR_FILE_NOT_FOUND) return fail("RegDeleteValueW lỗi {}", status);
    return {};
  }
  const std::wstring command = L'"' + TRY(executable_path()).native() + L"\" --minimized";
  const auto size = static_cast<DWORD>((command.size() + 1) * sizeof(wchar_t));
  const LSTATUS status =
      RegSetValueExW(key.get(), value_name, 0, REG_SZ, reinterpret_cast<const BYTE*>(command.c_str()), size);
  if (status != ERROR_SUCCESS) return fail("RegSetValueExW lỗi {}", status);
  return {};
}

}  // namespace orvane
