#pragma once

#include "shell/webview2/abi.h"

namespace orvane::webview2::stand_in {

// Appends a line to the file that STAND_IN_JOURNAL names: the host's window, a tab, and what happened there.
void note(HWND window, std::string_view what);
// Notes a fault unless this is the thread that first called the loader.
void expect_host_thread();
// Runs the task from the host's message loop, as the runtime delivers all results and events.
void later(std::function<void()> task);

}  // namespace orvane::webview2::stand_in
