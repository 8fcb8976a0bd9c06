#pragma once

#include <string>
#include <string_view>

#include "shell/window.h"

namespace orvane {

// The script that a back end runs before any script of a page. In the top frame of `origin`, and nowhere else, it
// defines `window.orvaneHost` and makes the window's edges resize it.
// `transport` is a JavaScript expression for `{ send(text), receive(handler) }`, which carries texts both ways.
std::string bridge_script(const WindowOptions& window, std::string_view origin, std::string_view transport);

}  // namespace orvane
