#pragma once

#include <windows.h>

#include <optional>

#include "shell/window.h"

// A window's frame, or the lack of one.
namespace orvane::webview2 {

DWORD style_of(const WindowOptions& options);
DWORD extended_style_of(const WindowOptions& options);

// Lets the desktop show wherever the page paints nothing. Needs desktop composition, which Windows 7 can turn off.
void make_transparent(HWND window);

// Handles the messages that would give a frameless window a border or a title bar.
std::optional<LRESULT> suppress_frame(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

// Runs the system's loop that moves or resizes the window until the button is released.
void follow_pointer(HWND window, WPARAM hit_area);
WPARAM hit_area_of(Edge edge);

}  // namespace orvane::webview2
