#pragma once

#include <string>
#include <string_view>

#include "base/result.h"

namespace orvane {

// The standard alphabet, padded.
std::string base64_encode(std::string_view bytes);
// The URL-safe alphabet, without padding.
std::string base64_url_encode(std::string_view bytes);
// Accepts only what base64_encode writes: correct padding and no stray trailing bits.
Result<std::string> base64_decode(std::string_view text);

}  // namespace orvane
