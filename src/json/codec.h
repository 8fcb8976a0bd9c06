#pragma once

#include <concepts>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "json/reader.h"
#include "json/writer.h"

namespace orvane::json {

// How one type is written and read. A type that is only ever written leaves out `read`.
template <typename T>
struct Codec;

template <typename T>
concept Readable = requires(Reader& reader, const Token& token, T& value) {
  Codec<T>::read(reader, token, value);
};

template <typename T>
void write(Writer& writer, const T& value) {
  Codec<T>::write(writer, value);
}

template <typename T>
bool read(Reader& reader, T& value) {
  Token token;
  return reader.next_value(token) && Codec<T>::read(reader, token, value);
}

template <>
struct Codec<Value> {
  static void write(Writer& writer, const Value& value);
  static bool read(Reader& reader, const Token& token, Value& value);
};

template <>
struct Codec<std::string_view> {
  static void write(Writer& writer, std::string_view value) { writer.text(value); }
};

template <>
struct Codec<std::string> : Codec<std::string_view> {
  static bool read(Reader& reader, const Token& token, std::string& value) {
    if (token.kind != Token::Text) return reader.refuse_type(token, "a string");
    value = token.text;
    return true;
  }
};

template <>
struct Codec<bool> {
  static void write(Writer& writer, bool value) { writer.boolean(value); }
  static bool read(Reader& reader, const Token& token, bool& value) {
    value = token.boolean;
    return token.kind == Token::Boolean || reader.refuse_type(token, "a boolean");
  }
};

template <std::integral T>
struct Codec<T> {
  static void write(Writer& writer, T value) {
    writer.integer(static_cast<std::conditional_t<std::is_signed_v<T>, std::int64_t, std::uint64_t>>(value));
  }
  static bool read(Reader& reader, const Token& token, T& value) {
    const auto name = [] { return (std::is_signed_v<T> ? "i" : "u") + std::to_string(8 * sizeof(T)); };
    const auto take = [&](auto number) {
      value = static_cast<T>(number);
      return std::in_range<T>(number) || reader.refuse_value(token, name());
    };
    if (token.kind == Token::Unsigned) return take(token.unsigned_number);
    if (token.kind == Token::Negative) return take(token.negative_number);
    return reader.refuse_type(token, name());
  }
};

template <>
struct Codec<double> {
  static void write(Writer& writer, double value) { writer.real(value); }
  static bool read(Reader& reader, const Token& token, double& value) {
    switch (token.kind) {
      case Token::Unsigned: value = static_cast<double>(token.unsigned_number); return true;
      case Token::Negative: value = static_cast<double>(token.negative_number); return true;
      case Token::Real: value = token.real; return true;
      default: return reader.refuse_type(token, "f64");
    }
  }
};

template <typename T>
struct Codec<std::optional<T>> {
  static void write(Writer& writer, const std::optional<T>& value) {
    value ? json::write(writer, *value) : writer.null();
  }
  static bool read(Reader& reader, const Token& token, std::optional<T>& value) requires Readable<T> {
    value.reset();
    return token.kind == Token::Null || Codec<T>::read(reader, token, value.emplace());
  }
};

template <typename T>
struct Codec<std::vector<T>> {
  static void write(Writer& writer, const std::vector<T>& elements) {
    writer.begin_array();
    for (const T& element : elements) json::write(writer, element);
    writer.end_array();
  }
  static bool read(Reader& reader, const Token& token, std::vector<T>& elements) requires Readable<T> {
    if (token.kind != Token::Array) return reader.refuse_type(token, "a sequence");
    elements.clear();
    while (reader.next_element()) json::read(reader, elements.emplace_back());
    return reader.ok();
  }
};

template <typename T, typename Order>
struct Codec<std::map<std::string, T, Order>> {
  using Map = std::map<std::string, T, Order>;
  static void write(Writer& writer, const Map& members) {
    writer.begin_object();
    for (const auto& [key, value] : members) {
      writer.key(key);
      json::write(writer, value);
    }
    writer.end_object();
  }
  static bool read(Reader& reader, const Token& token, Map& members) requires Readable<T> {
    if (token.kind != Token::Object) return reader.refuse_type(token, "a map");
    members.clear();
    while (const auto key = reader.next_key()) json::read(reader, members[std::string(*key)]);
    return reader.ok();
  }
};

}  // namespace orvane::json
