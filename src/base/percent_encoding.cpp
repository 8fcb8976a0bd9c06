/*
 * Encodes and decodes percent escapes, and builds the form format of name=value pairs on top of
 * them. Both directions treat plus signs and escapes in opposite order, so that a real plus
 * survives the round trip.
 */
#include <algorithm>

#include "base/text.h"
#include "base/unicode.h"
#include "base/url.h"

namespace orvane {

std::string percent_encode(std::string_view bytes, std::string_view kept) {
  std::string text;
  for (const char byte : bytes) {
    if (is_ascii_letter(byte) || is_ascii_digit(byte) || kept.find(byte) != kept.npos) {
      text += byte;
    } else {
      // Works on bytes, so "é" becomes "%C3%A9". The cast keeps bytes above 127 from being
      // formatted as negative numbers.
      text += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
    }
  }
  return text;
}

std::string percent_decode(std::string_view text) {
  std::string bytes;
  for (; !text.empty(); text.remove_prefix(1)) {
    unsigned char byte = 0;
    // Both digits must be consumed for an escape to count; "%4G" or a lone "%" at the end stays as
    // written.
    if (text[0] == '%' && text.size() >= 3 &&
        std::from_chars(text.data() + 1, text.data() + 3, byte, 16).ptr == text.data() + 3) {
      bytes += static_cast<char>(byte);
      text.remove_prefix(2);
    } else {
      bytes += text[0];
    }
  }
  return bytes;
}

std::string form_encode(std::string_view text) {
  // Spaces are kept at first and become plus signs last, when a real plus is already "%2B".
  return replace_all(percent_encode(text, "-._ "), " ", "+");
}

std::string form_decode(std::string_view text) {
  // Plus signs go first, or a decoded "%2B" would turn into a space.
  return to_valid_utf8(percent_decode(replace_all(text, "+", " ")));
}

std::string form_text(const FormFields& fields) {
  std::vector<std::string> pieces;
  for (const auto& [name, value] : fields) pieces.push_back(form_encode(name) + '=' + form_encode(value));
  return join(pieces, "&");
}

FormFields parse_form(std::string_view text) {
  FormFields fields;
  for (const auto piece : split(text, '&')) {
    // Pieces without an equals sign are dropped: "a=1&b" yields only a.
    if (const auto field = split_once(piece, '=')) {
      fields.emplace_back(form_decode(field->first), form_decode(field->second));
    }
  }
  return fields;
}

}  // namespace orvane
