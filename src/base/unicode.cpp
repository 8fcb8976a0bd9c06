#include "base/unicode.h"

#include <utf8.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "base/case_table.h"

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

static std::string mapped(std::string_view text, std::span<const CaseMapping> mappings) {
  std::string result;
  result.reserve(text.size());
  while (!text.empty()) {
    const char32_t c = take_character(text);
    const auto row = std::ranges::lower_bound(mappings, c, {}, &CaseMapping::from);
    if (row == mappings.end() || row->from != c) {
      append_character(result, c);
      continue;
    }
    for (const char32_t to : row->to) {
      if (to != 0) append_character(result, to);
    }
  }
  return result;
}

std::string to_lower(std::string_view text) {
  return mapped(text, lower_case_mappings());
}

std::string to_upper(std::string_view text) {
  return mapped(text, upper_case_mappings());
}

}  // namespace orvane
