#include "platform/windows/win32.h"

#include "base/text.h"

namespace orvane {

std::wstring to_wide(std::string_view text) {
  std::wstring wide(text.size(), L'\0');
  const int size = static_cast<int>(text.size());
  wide.resize(MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), size));
  return wide;
}

std::string from_wide(std::wstring_view text) {
  std::string narrow(text.size() * 3, '\0');
  narrow.resize(WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), narrow.data(),
                                    static_cast<int>(narrow.size()), nullptr, nullptr));
  return narrow;
}

Failure win32_failure(DWORD code) {
  // WinHTTP keeps the texts of its own errors.
  const HMODULE source = code >= 12000 && code < 13000 ? GetModuleHandleW(L"winhttp.dll") : nullptr;
  const DWORD flags =
      FORMAT_MESSAGE_IGNORE_INSERTS | (source ? FORMAT_MESSAGE_FROM_HMODULE : FORMAT_MESSAGE_FROM_SYSTEM);
  wchar_t buffer[512];
  const DWORD size = FormatMessageW(flags, source, code, 0, buffer, std::size(buffer), nullptr);
  const std::string text = from_wide({buffer, size});
  return size > 0 ? fail("{} (os error {})", trim(text), code) : fail("os error {}", code);
}

}  // namespace orvane
