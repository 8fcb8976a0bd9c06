#pragma once

#include <windows.h>

#include <string>

#include "base/geometry.h"
#include "base/result.h"

// Explorer draws the icons in a SHELLDLL_DefView and the wallpaper in a WorkerW. In the newer layout both are children
// of Progman; in the classic one the icons lie in a top-level window with the WorkerW behind it.
namespace orvane {

HWND find_progman();

// Answers "win11-progman" or "classic-workerw".
Result<std::string> embed_behind_icons(HWND window, Rect rect);
bool is_behind_icons(HWND window);

std::wstring class_name_of(HWND window);

}  // namespace orvane
