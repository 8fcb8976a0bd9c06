#pragma once

#include <algorithm>
#include <charconv>

#include "json/codec.h"

namespace orvane::json {

template <>
struct Codec<float> {
  // With the float's own shortest digits: widened first, 0.1 would come out as 0.10000000149011612.
  static void write(Writer& writer, float value) {
    char digits[32];
    double widened = value;
    std::from_chars(digits, std::to_chars(digits, std::end(digits), value).ptr, widened);
    writer.real(widened);
  }

  static bool read(Reader& reader, const Token& token, float& value) {
    const bool is_number = token.kind == Token::Unsigned || token.kind == Token::Negative || token.kind == Token::Real;
    double wide = 0;
    if (!is_number || !Codec<double>::read(reader, token, wide)) return reader.refuse_type(token, "f32");
    constexpr double largest = std::numeric_limits<float>::max();
    value = static_cast<float>(std::clamp(wide, -largest, largest));
    return true;
  }
};

}  // namespace orvane::json
