#include "json/reader.h"

#include "base/unicode.h"
#include "json/writer.h"

namespace orvane::json {
namespace {

std::string quoted(std::string_view text) {
  constexpr std::u32string_view characters(U"\"\\\t\n\r\0", 6);
  constexpr std::string_view letters = "\"\\tnr0";
  std::string out = "\"";
  while (!text.empty()) {
    const char32_t c = take_character(text);
    if (const auto which = characters.find(c); which != std::u32string_view::npos) {
      out += {'\\', letters[which]};
    } else if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) {
      out += fmt::format("\\u{{{:x}}}", static_cast<unsigned>(c));
    } else {
      append_character(out, c);
    }
  }
  return out + '"';
}

std::string describe(const Token& token) {
  switch (token.kind) {
    case Token::Null: return "null";
    case Token::Boolean: return fmt::format("boolean `{}`", token.boolean);
    case Token::Unsigned: return fmt::format("integer `{}`", token.unsigned_number);
    case Token::Negative: return fmt::format("integer `{}`", token.negative_number);
    case Token::Real: return fmt::format("floating point `{}`", real_text(token.real));
    case Token::Text: return "string " + quoted(token.text);
    case Token::Array: return "sequence";
    case Token::Object: return "map";
  }
  return {};
}

}  // namespace

bool Reader::refuse(std::string message) {
  if (!error_) error_ = std::move(message) + position();
  return false;
}

bool Reader::refuse_type(const Token& found, std::string_view expected) {
  return refuse(fmt::format("invalid type: {}, expected {}", describe(found), expected));
}

bool Reader::refuse_value(const Token& found, std::string_view expected) {
  return refuse(fmt::format("invalid value: {}, expected {}", describe(found), expected));
}

Result<void> Reader::outcome() const {
  if (error_) return fail(*error_);
  return {};
}

}  // namespace orvane::json
