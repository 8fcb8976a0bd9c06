#pragma once

#include <array>
#include <span>

#include "json/codec.h"

// A record lists its fields once, and every writer and reader walks that table:
//
//   template <>
//   inline constexpr auto json::form<ContactGroup> = json::record("ContactGroup",
//       json::field<&ContactGroup::id>("id"),
//       json::field<&ContactGroup::name>("name").or_default());
namespace orvane::json {

struct Field {
  std::string_view name;
  void (*write)(Writer&, const void* record);
  ReadInto read;  // null for a type that is only written
  bool required = true;

  // When absent, the field keeps the value that the struct's initializer gives it.
  constexpr Field or_default() const { return {name, write, read, false}; }
};

template <std::size_t Count>
struct Form {
  std::string_view name;
  std::array<Field, Count> fields;
};

template <typename Record>
inline constexpr auto form = nullptr;

template <typename... Fields>
constexpr auto record(std::string_view name, Fields... fields) {
  static_assert(sizeof...(fields) <= 64, "the reader marks the fields it has met in 64 bits");
  return Form<sizeof...(fields)>{name, {fields...}};
}

namespace detail {

template <auto Member, typename Record, typename T>
constexpr Field field_of(std::string_view name, T Record::*) {
  Field field{name,
              [](Writer& writer, const void* record) { write(writer, static_cast<const Record*>(record)->*Member); }};
  if constexpr (Readable<T>) {
    field.read = [](Reader& reader, void* record) { return read(reader, static_cast<Record*>(record)->*Member); };
  }
  return field;
}

void write_record(Writer& writer, std::span<const Field> fields, const void* record);
bool read_record(Reader& reader, const Token& token, std::string_view name, std::span<const Field> fields,
                 void* record);

}  // namespace detail

template <auto Member>
constexpr Field field(std::string_view name) {
  return detail::field_of<Member>(name, Member);
}

template <typename Record>
requires requires {
  form<Record>.fields;
}
struct Codec<Record> {
  static void write(Writer& writer, const Record& record) {
    detail::write_record(writer, form<Record>.fields, &record);
  }
  static bool read(Reader& reader, const Token& token, Record& record) {
    return detail::read_record(reader, token, form<Record>.name, form<Record>.fields, &record);
  }
};

}  // namespace orvane::json
