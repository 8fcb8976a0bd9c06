#pragma once

#include <string_view>

#include "platform/desktop.h"

namespace orvane {

// Opens a link that came from a page, provided it is a plain web or mail link without credentials.
Result<void> open_external_url(Desktop& desktop, std::string_view link);

}  // namespace orvane
