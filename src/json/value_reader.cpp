/*
 * Replays a Value that is already in memory as reader tokens, so that a ReadInto function can fill
 * its target from it. next_ points at the value to hand out, and open_ holds one cursor for each
 * container that is entered but not finished. next_element and next_key move the innermost cursor
 * and set next_, which next_value then describes. The tree is only pointed at, so it must stay
 * alive and unchanged meanwhile.
 */
#include "json/reader.h"
#include "json/value.h"

namespace orvane::json {
namespace {

class ValueReader final : public Reader {
 public:
  explicit ValueReader(const Value& root) : next_(&root) {}

  bool next_value(Token& token) override {
    const Value& value = *next_;
    if (value.is_structured()) {
      // next_ still points at the container here. The caller must ask for an element or key before
      // the next value, or it would get the same container again.
      token = {.kind = value.is_array() ? Token::Array : Token::Object};
      open_.push_back({&value, value.begin()});
    } else if (value.is_string()) {
      token = {.kind = Token::Text, .text = value.get_ref<const std::string&>()};
    } else if (value.is_boolean()) {
      token = {.kind = Token::Boolean, .boolean = value.get<bool>()};
    } else if (value.is_number_float()) {
      token = {.kind = Token::Real, .real = value.get<double>()};
    } else if (!value.is_number()) {
      token = {.kind = Token::Null};
    } else if (value.is_number_unsigned() || value.get<std::int64_t>() >= 0) {
      token = {.kind = Token::Unsigned, .unsigned_number = value.get<std::uint64_t>()};
    } else {
      token = {.kind = Token::Negative, .negative_number = value.get<std::int64_t>()};
    }
    return ok();
  }

  bool next_element() override { return advance().has_value(); }

  std::optional<std::string_view> next_key() override {
    const auto member = advance();
    if (!member) return std::nullopt;
    return member->key();
  }

  bool end_array() override {
    // The length is taken first, because advance drops the cursor at the end of the array. If a
    // target takes two elements of three, the third is still found and the error names length 3.
    const std::size_t length = open_.back().container->size();
    if (advance()) return refuse(fmt::format("invalid length {}, expected fewer elements in array", length));
    return ok();
  }

  // Nothing has to be consumed, since the cursor already stands behind this value.
  bool skip_value() override { return ok(); }

 private:
  struct Cursor {
    const Value* container;
    Value::const_iterator next;
  };

  std::optional<Value::const_iterator> advance() {
    if (!ok()) return std::nullopt;
    Cursor& cursor = open_.back();
    if (cursor.next == cursor.container->end()) {
      open_.pop_back();
      return std::nullopt;
    }
    next_ = &*cursor.next;
    // The iterator from before the step is returned, so that next_key can still read its key.
    return cursor.next++;
  }

  std::string position() const override { return {}; }

  const Value* next_;
  std::vector<Cursor> open_;
};

}  // namespace

Result<void> read_value(const Value& value, ReadInto read, void* target) {
  ValueReader reader(value);
  read(reader, target);
  return reader.outcome();
}

}  // namespace orvane::json
