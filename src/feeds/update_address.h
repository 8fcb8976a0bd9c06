#pragma once

#include <string_view>

#include "base/url.h"

namespace orvane {

// The one rule for an address that may serve the update manifest or the installer: HTTPS, no credentials, and one of
// the maker's hosts. A blank text stands for the built-in manifest.
Result<Url> validate_update_manifest_url(std::string_view text);

}  // namespace orvane
