#pragma once

#include <cstdint>

namespace orvane {

// An HWND on Windows and an X11 window on Linux; 0 where there is none.
using NativeWindow = std::uintptr_t;

}  // namespace orvane
