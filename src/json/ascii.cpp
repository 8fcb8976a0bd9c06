#include "json/ascii.h"

#include <cstdint>
#include <cstring>

#include "base/unicode.h"

namespace orvane::json {
namespace {

// Where the first byte beyond ASCII is, eight bytes at a time.
std::size_t ascii_prefix(std::string_view text) {
  std::size_t at = 0;
  for (std::uint64_t word; at + sizeof word <= text.size(); at += sizeof word) {
    std::memcpy(&word, text.data() + at, sizeof word);
    if (word & 0x8080808080808080) break;
  }
  while (at < text.size() && static_cast<unsigned char>(text[at]) < 0x80) ++at;
  return at;
}

void append_unit(std::string& out, char32_t unit) {
  constexpr char digits[] = "0123456789abcdef";
  const char escape[] = {
      '\\', 'u', digits[unit >> 12 & 15], digits[unit >> 8 & 15], digits[unit >> 4 & 15], digits[unit & 15]};
  out.append(escape, sizeof escape);
}

}  // namespace

std::string in_ascii(std::string_view json) {
  std::string out;
  out.reserve(json.size() + json.size() / 8);
  while (!json.empty()) {
    const std::size_t plain = ascii_prefix(json);
    out.append(json.substr(0, plain));
    json.remove_prefix(plain);
    if (json.empty()) break;
    const char32_t character = take_character(json);
    if (character < 0x10000) {
      append_unit(out, character);
    } else {
      append_unit(out, 0xD800 + ((character - 0x10000) >> 10));
      append_unit(out, 0xDC00 + ((character - 0x10000) & 0x3FF));
    }
  }
  return out;
}

}  // namespace orvane::json
