#include "base/unicode.h"

#include <utf8.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace orvane {

char32_t take_character(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  const auto bytes = text.substr(0, lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4);
  if (lead >= 0x80 && !is_valid_utf8(bytes)) {
    text.remove_prefix(1);
    return 0xFFFD;
  }
  text.remove_prefix(bytes.size());
  return utf8::unchecked::peek_next(bytes.begin());
}

void append_character(std::string& text, char32_t character) {
  utf8::unchecked::append(character, std::back_inserter(text));
}

bool is_valid_utf8(std::string_view bytes) {
  // Runs of ASCII are passed over eight bytes at a time: a calendar sent whole is mostly those.
  const char* at = bytes.data();
  const char* const end = at + bytes.size();
  while (at != end) {
    std::uint64_t eight = 0x80;
    if (end - at >= 8) std::memcpy(&eight, at, 8);
    if ((eight & 0x8080808080808080) == 0) {
      at += 8;
    } else if (static_cast<unsigned char>(*at) < 0x80) {
      ++at;
    } else if (utf8::internal::validate_next(at, end) != utf8::internal::UTF8_OK) {
      return false;
    }
  }
  return true;
}

std::string to_valid_utf8(std::string_view bytes) {
  if (is_valid_utf8(bytes)) return std::string(bytes);
  std::string text;
  utf8::unchecked::replace_invalid(bytes.begin(), bytes.end(), std::back_inserter(text));
  return text;
}

std::size_t count_characters(std::string_view text) {
  return text.size() - std::ranges::count_if(text, is_continuation_byte);
}

std::string_view first_characters(std::string_view text, std::size_t count) {
  auto rest = text;
  for (; count > 0 && !rest.empty(); --count) take_character(rest);
  return text.substr(0, text.size() - rest.size());
}

bool has_control_character(std::string_view text) {
  while (!text.empty()) {
    const char32_t c = take_character(text);
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) return true;
  }
  return false;
}

static char32_t lower_character(char32_t c) {
  const auto within = [c](char32_t first, char32_t last) { return c >= first && c <= last; };
  if (within('A', 'Z') || (within(0xC0, 0xDE) && c != 0xD7)) return c + 0x20;
  // In these blocks each capital stands right before its small letter.
  const bool even_capitals = within(0x100, 0x12F) || within(0x132, 0x137) || within(0x14A, 0x177) ||
                             within(0x1A0, 0x1A5) || within(0x1E00, 0x1E95) || within(0x1EA0, 0x1EFF);
  const bool odd_capitals = within(0x139, 0x148) || within(0x179, 0x17E) || c == 0x1AF;
  return (c % 2 == 0 ? even_capitals : odd_capitals) ? c + 1 : c;
}

std::string to_lower(std::string_view text) {
  std::string lower;
  while (!text.empty()) append_character(lower, lower_character(take_character(text)));
  return lower;
}

static char32_t upper_character(char32_t c) {
  for (const char32_t capital : {c - 0x20, c - 1}) {
    if (lower_character(capital) == c) return capital;
  }
  return c;
}

std::string to_upper(std::string_view text) {
  std::string upper;
  while (!text.empty()) append_character(upper, upper_character(take_character(text)));
  return upper;
}

}  // namespace orvane
