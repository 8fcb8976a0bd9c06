#pragma once

#include <string>
#include <string_view>

#include "base/result.h"

namespace orvane {

// The host of a URL in its one normal form. A web host is decoded, lower-cased and turned to ASCII, and every way of
// writing an IP address gives the usual one; the host of another scheme is only checked.
Result<std::string> normalize_host(std::string_view text, bool is_web);

}  // namespace orvane
