#pragma once

#include <string>
#include <string_view>

namespace orvane {

constexpr bool is_continuation_byte(char byte) {
  return (byte & 0xC0) == 0x80;
}

// Removes the first character of a text that is not empty. A byte that starts none gives U+FFFD.
char32_t take_character(std::string_view& text);
void append_character(std::string& text, char32_t character);

bool is_valid_utf8(std::string_view bytes);
// Invalid sequences become U+FFFD.
std::string to_valid_utf8(std::string_view bytes);

std::size_t count_characters(std::string_view text);
std::string_view first_characters(std::string_view text, std::size_t count);

// Below U+0020, or U+007F to U+009F.
bool has_control_character(std::string_view text);

// The full case mappings of every script, without the rules of one language or of a position in a word: "ß" becomes
// "SS", and "Σ" becomes "σ" even at the end of a word.
std::string to_lower(std::string_view text);
std::string to_upper(std::string_view text);

}  // namespace orvane
