#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/result.h"
#include "json/forward.h"

namespace orvane::json {

// A scalar, or the opening of a container that the reader has just entered.
struct Token {
  enum Kind { Null, Boolean, Unsigned, Negative, Real, Text, Array, Object };
  Kind kind = Null;
  bool boolean = false;
  std::uint64_t unsigned_number = 0;
  std::int64_t negative_number = 0;
  double real = 0;
  std::string_view text;  // valid until the reader moves on
};

// Walks JSON text or a parsed value. After the first fault every step answers "no", and the reader keeps the error.
class Reader {
 public:
  virtual ~Reader() = default;

  virtual bool next_value(Token& token) = 0;
  // Inside an array: whether an element follows. Its end leaves the array.
  virtual bool next_element() = 0;
  // Inside an object: the next member's name. Its end leaves the object.
  virtual std::optional<std::string_view> next_key() = 0;
  // Leaves an array in which no further element may stand.
  virtual bool end_array() = 0;
  // Passes over the next value, which must still be well-formed.
  virtual bool skip_value() = 0;

  // These record the fault and return false.
  bool refuse(std::string message);
  bool refuse_type(const Token& found, std::string_view expected);
  bool refuse_value(const Token& found, std::string_view expected);

  bool ok() const { return !error_; }
  Result<void> outcome() const;

 private:
  virtual std::string position() const = 0;
  std::optional<std::string> error_;
};

// Both run `read` on a reader that stands before the one value of the input.
using ReadInto = bool (*)(Reader&, void* target);
Result<void> read_text(std::string_view text, ReadInto read, void* target);
Result<void> read_value(const Value& value, ReadInto read, void* target);

}  // namespace orvane::json
