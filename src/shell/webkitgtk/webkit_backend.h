#pragma once

#include <webkit2/webkit2.h>

#include "shell/backend.h"

namespace orvane {

// `adjust_context` sees our own pages' context before any page exists; the test build turns on automation there.
std::unique_ptr<Backend> make_webkit_backend(std::function<void(WebKitWebContext*)> adjust_context);

}  // namespace orvane
