/*
 * Moves JSON between text, Value trees and the streaming Writer and Reader, and looks members up
 * without throwing. The typed lookups go through member, which answers a shared null for what is
 * absent, so one type test covers both a missing and a mistyped member. The codec walks a tree
 * recursively: write emits each container's contents between its brackets, and read gets the
 * opening token from its caller and pulls the rest from the reader.
 */
#include "json/value.h"

#include "json/json.h"

namespace orvane::json {

Result<Value> parse(std::string_view text) {
  return from_text<Value>(text);
}

const Value& member(const Value& object, std::string_view key) {
  // Being static, the null outlives the call. A member that was found is part of `object` and
  // lives only as long as that does.
  static const Value null;
  // On a value that is not an object, find gives end(), so it needs no test of its own.
  const auto found = object.find(key);
  return found == object.end() ? null : *found;
}

std::optional<std::string> text_member(const Value& object, std::string_view key) {
  const Value& value = member(object, key);
  return value.is_string() ? std::optional(value.get<std::string>()) : std::nullopt;
}

std::optional<bool> bool_member(const Value& object, std::string_view key) {
  const Value& value = member(object, key);
  return value.is_boolean() ? std::optional(value.get<bool>()) : std::nullopt;
}

std::optional<std::int64_t> integer_member(const Value& object, std::string_view key) {
  const Value& value = member(object, key);
  // Unsigned values are compared before conversion: 9223372036854775807 fits, while
  // 9223372036854775808 gives nothing instead of turning negative. Reals give nothing either, even
  // 1.0.
  const bool fits = value.is_number_unsigned() ? value.get<std::uint64_t>() <= INT64_MAX : value.is_number_integer();
  return fits ? std::optional(value.get<std::int64_t>()) : std::nullopt;
}

std::optional<double> number_member(const Value& object, std::string_view key) {
  const Value& value = member(object, key);
  // Integers count as numbers too, so 3 is answered as 3.0.
  return value.is_number() ? std::optional(value.get<double>()) : std::nullopt;
}

const Value::array_t& array_member(const Value& object, std::string_view key) {
  static const Value::array_t empty;
  const Value& value = member(object, key);
  return value.is_array() ? value.get_ref<const Value::array_t&>() : empty;
}

void Codec<Value>::write(Writer& writer, const Value& value) {
  if (value.is_object()) {
    writer.begin_object();
    for (const auto& [key, inner] : value.get_ref<const Value::object_t&>()) {
      writer.key(key);
      write(writer, inner);
    }
    return writer.end_object();
  }
  if (value.is_array()) return json::write(writer, value.get_ref<const Value::array_t&>());
  if (value.is_string()) return writer.text(value.get_ref<const std::string&>());
  if (value.is_boolean()) return writer.boolean(value.get<bool>());
  // is_number_integer is also true for unsigned values, so this test must come first, or
  // 18446744073709551615 would be written as -1.
  if (value.is_number_unsigned()) return writer.integer(value.get<std::uint64_t>());
  if (value.is_number_integer()) return writer.integer(value.get<std::int64_t>());
  if (value.is_number_float()) return writer.real(value.get<double>());
  writer.null();
}

bool Codec<Value>::read(Reader& reader, const Token& token, Value& value) {
  switch (token.kind) {
    case Token::Null: value = nullptr; return true;
    case Token::Boolean: value = token.boolean; return true;
    case Token::Unsigned: value = token.unsigned_number; return true;
    case Token::Negative: value = token.negative_number; return true;
    case Token::Real: value = token.real; return true;
    case Token::Text: value = token.text; return true;
    case Token::Array:
      // get_ref throws when the stored type differs, so the value has to become an array before
      // its elements are read into it.
      value = Value::array();
      return Codec<Value::array_t>::read(reader, token, value.get_ref<Value::array_t&>());
    case Token::Object:
      value = Value::object();
      while (const auto key = reader.next_key()) {
        // The subscript finds or makes the member, so a repeated key is read into the same place
        // again.
        if (!json::read(reader, value[std::string(*key)])) return false;
      }
      // next_key gives nothing both at the end of the object and after a failure; ok tells the two
      // apart.
      return reader.ok();
  }
  return false;
}

}  // namespace orvane::json
