#pragma once

#include <string>
#include <string_view>

namespace orvane {

// "dpapi:" and base64, readable only by this user. Empty for an empty secret, and when protection fails.
std::string protect_secret_text(std::string_view secret);
// A text without the prefix comes back unchanged; one that cannot be opened gives the empty text.
std::string unprotect_secret_text(std::string_view stored);

}  // namespace orvane
