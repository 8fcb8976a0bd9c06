#pragma once

#include <windows.h>

#include <string_view>
#include <vector>

namespace orvane {

struct WindowsEnv;

struct DwmAttribute {
  DWORD id;
  DWORD value;
  bool operator==(const DwmAttribute&) const = default;
};

// What this version of Windows must be told so that it adds no rounded corners, border or backdrop to our pages.
std::vector<DwmAttribute> dwm_attributes(const WindowsEnv& env, bool dark);
void apply_dwm_style(HWND window, bool dark);

// "desktop" lies at the bottom and is never activated, "topmost" lies on top, and anything else is an ordinary window.
void apply_widget_z_mode(HWND window, std::string_view z_mode);

}  // namespace orvane
