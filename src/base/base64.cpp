/*
 * Converts between bytes and Base64 by moving bits through a small buffer: bytes enter eight bits
 * at a time and symbols leave six at a time, or the reverse. The URL form is the standard one with
 * symbols swapped afterwards.
 */
#include "base/base64.h"

#include <algorithm>
#include <cstdint>

namespace orvane {

constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string base64_encode(std::string_view bytes) {
  std::string text;
  std::uint32_t bits = 0;
  int count = 0;
  for (const unsigned char byte : bytes) {
    bits = bits << 8 | byte;
    // Old bits may run off the top of the buffer; the mask takes only the six that are due.
    for (count += 8; count >= 6; count -= 6) text += alphabet[bits >> (count - 6) & 63];
  }
  // Left-over bits are filled up with zeros on the right: "M" gives T, then 01 becomes 010000,
  // which is Q, and padding makes it "TQ==".
  if (count > 0) text += alphabet[bits << (6 - count) & 63];
  text.append((4 - text.size() % 4) % 4, '=');
  return text;
}

std::string base64_url_encode(std::string_view bytes) {
  auto text = base64_encode(bytes);
  std::erase(text, '=');
  std::ranges::replace(text, '+', '-');
  std::ranges::replace(text, '/', '_');
  return text;
}

Result<std::string> base64_decode(std::string_view text) {
  // For empty text or nothing but padding, npos + 1 wraps to 0 and no symbols remain.
  const auto symbols = text.substr(0, text.find_last_not_of('=') + 1);
  std::string bytes;
  std::uint32_t bits = 0;
  int count = 0;
  for (std::size_t offset = 0; offset < symbols.size(); ++offset) {
    const auto value = alphabet.find(symbols[offset]);
    if (value == std::string_view::npos) {
      return fail("Invalid symbol {}, offset {}.", static_cast<unsigned char>(symbols[offset]) + 0, offset);
    }
    bits = bits << 6 | static_cast<std::uint32_t>(value);
    if ((count += 6) >= 8) bytes += static_cast<char>(bits >> (count -= 8));
  }
  // Six bits left mean a lone last symbol, too little for a byte. Otherwise 0, 2 or 4 remain,
  // which call for 0, 1 or 2 padding signs.
  if (count == 6) return fail("Invalid input length: {}", symbols.size());
  if (text.size() - symbols.size() != static_cast<std::size_t>(count / 2)) return fail("Invalid padding");
  // "TR==" would give the same byte as "TQ==", but its four spare bits are 0001, so it is refused.
  if ((bits & ((1u << count) - 1)) != 0) return fail("Invalid last symbol, offset {}.", symbols.size() - 1);
  return bytes;
}

}  // namespace orvane
