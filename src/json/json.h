#pragma once

#include "json/record.h"

// Writing and strict reading of anything that has a Codec: records, lists, scalars, free values.
namespace orvane::json {

template <typename T>
std::string to_text(const T& value, Layout layout = Layout::Compact) {
  Writer writer(layout);
  write(writer, value);
  return writer.take();
}

namespace detail {
template <typename T>
bool read_into(Reader& reader, void* target) {
  return read(reader, *static_cast<T*>(target));
}
}  // namespace detail

// Errors end in " at line {} column {}". Strings must be valid UTF-8.
template <typename T>
Result<T> from_text(std::string_view text) {
  T value{};
  TRY(read_text(text, detail::read_into<T>, &value));
  return Result<T>(tl::in_place, std::move(value));
}

// Into a value that is set up already, such as one whose lists hand on each element as it is read.
template <typename T>
Result<void> read_text_into(std::string_view text, T& value) {
  return read_text(text, detail::read_into<T>, &value);
}

// Errors carry no position.
template <typename T>
Result<T> from_value(const Value& source) {
  T value{};
  TRY(read_value(source, detail::read_into<T>, &value));
  return Result<T>(tl::in_place, std::move(value));
}

// As free JSON, whose members are sorted by name. Needs json/value.h.
template <typename T, typename Free = Value>
Free to_value(const T& value) {
  return from_text<Free>(to_text(value)).value_or(Free());
}

}  // namespace orvane::json
