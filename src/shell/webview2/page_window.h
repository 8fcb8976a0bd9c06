#pragma once

#include "shell/webview2/context.h"

namespace orvane::webview2 {

Result<std::unique_ptr<Window>> create_page_window(const Context& context, const WindowOptions& options);

}  // namespace orvane::webview2
