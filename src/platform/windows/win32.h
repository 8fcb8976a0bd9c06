#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <string_view>

#include "base/result.h"

namespace orvane {

// What is not valid becomes U+FFFD.
std::wstring to_wide(std::string_view text);
std::string from_wide(std::wstring_view text);

// The system's text for an error code, with the code.
Failure win32_failure(DWORD code = GetLastError());

struct CloseKernelHandle {
  void operator()(HANDLE handle) const { CloseHandle(handle); }
};
using Handle = std::unique_ptr<void, CloseKernelHandle>;

}  // namespace orvane
