#include "platform/foreground.h"

#include <windows.h>

#include <string_view>

namespace orvane {

bool desktop_is_foreground() {
  wchar_t buffer[16];
  const std::wstring_view window_class(buffer, GetClassNameW(GetForegroundWindow(), buffer, std::size(buffer)));
  return window_class == L"Progman" || window_class == L"WorkerW";
}

}  // namespace orvane
