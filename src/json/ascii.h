#pragma once

#include <string>
#include <string_view>

namespace orvane::json {

// The same JSON with each character beyond ASCII written as a \u escape, and a byte that starts none as \ufffd. Only
// strings hold such characters, and in a string the escape reads back as the character.
std::string in_ascii(std::string_view json);

}  // namespace orvane::json
