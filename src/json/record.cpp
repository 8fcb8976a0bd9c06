#include "json/record.h"

#include <algorithm>
#include <bitset>

namespace orvane::json::detail {
namespace {

bool read_field(Reader& reader, const Field& field, void* record) {
  return field.read ? field.read(reader, record) : reader.refuse(fmt::format("field `{}` is never read", field.name));
}

bool read_object_form(Reader& reader, std::span<const Field> fields, void* record) {
  std::bitset<64> met;
  std::size_t index = -1;
  while (const auto key = reader.next_key()) {
    // Members nearly always come in field order.
    if (++index >= fields.size() || fields[index].name != *key) {
      index = std::ranges::find(fields, *key, &Field::name) - fields.begin();
    }
    if (index == fields.size()) {
      reader.skip_value();
    } else if (met[index]) {
      return reader.refuse(fmt::format("duplicate field `{}`", *key));
    } else {
      met[index] = true;
      read_field(reader, fields[index], record);
    }
  }
  for (index = 0; index < fields.size(); ++index) {
    if (!met[index] && fields[index].required)
      return reader.refuse(fmt::format("missing field `{}`", fields[index].name));
  }
  return reader.ok();
}

bool read_array_form(Reader& reader, std::string_view name, std::span<const Field> fields, void* record) {
  bool ended = false;
  for (std::size_t index = 0; index < fields.size(); ++index) {
    ended = ended || !reader.next_element();
    if (!ended) {
      read_field(reader, fields[index], record);
    } else if (fields[index].required) {
      return reader.refuse(fmt::format("invalid length {}, expected struct {} with {} element{}", index, name,
                                       fields.size(), fields.size() == 1 ? "" : "s"));
    }
  }
  return reader.ok() && (ended || reader.end_array());
}

}  // namespace

void write_record(Writer& writer, std::span<const Field> fields, const void* record) {
  writer.begin_object();
  for (const Field& field : fields) {
    writer.plain_key(field.name);
    field.write(writer, record);
  }
  writer.end_object();
}

bool read_record(Reader& reader, const Token& token, std::string_view name, std::span<const Field> fields,
                 void* record) {
  if (token.kind == Token::Object) return read_object_form(reader, fields, record);
  if (token.kind == Token::Array) return read_array_form(reader, name, fields, record);
  return reader.refuse_type(token, fmt::format("struct {}", name));
}

}  // namespace orvane::json::detail
