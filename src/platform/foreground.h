#pragma once

namespace orvane {

// Whether the user has turned to the desktop itself; on Linux, whether "show desktop" is on. Safe from any thread.
bool desktop_is_foreground();

}  // namespace orvane
