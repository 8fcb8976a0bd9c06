#include <algorithm>
#include <charconv>
#include <cmath>

#include "base/text.h"
#include "base/unicode.h"
#include "json/reader.h"

namespace orvane::json {
namespace {

constexpr int deepest_nesting = 128;
constexpr int end_of_text = -1;

// Tells a number too large for a double from one too small, which reads as zero.
bool is_huge(std::string_view number) {
  const auto exponent_at = std::min(number.find_first_of("eE"), number.size());
  const auto mantissa = number.substr(0, exponent_at);
  const auto exponent = number.substr(std::min(exponent_at + 1, number.size()));
  const auto power = exponent.empty() ? 0 : parse_number<std::int32_t>(exponent);
  if (!power) return !exponent.starts_with('-');
  const auto point = static_cast<std::int64_t>(std::min(mantissa.find('.'), mantissa.size()));
  return point - static_cast<std::int64_t>(mantissa.find_first_of("123456789")) + *power > 0;
}

class TextReader final : public Reader {
 public:
  explicit TextReader(std::string_view text) : text_(text) {}

  bool next_value(Token& token) override {
    if (!ok() || (std::exchange(colon_due_, false) && !take_colon())) return false;
    token = {};
    const int first = peek_past_space();
    if (first == end_of_text) return refuse("EOF while parsing a value");
    if (first == '-' || at_digit()) return take_number(token);
    switch (first) {
      case 'n': return take_word("null");
      case 't': token = {.kind = Token::Boolean, .boolean = true}; return take_word("true");
      case 'f': token.kind = Token::Boolean; return take_word("false");
      case '"': token.kind = Token::Text; return take_string(token.text);
      case '[': token.kind = Token::Array; return enter();
      case '{': token.kind = Token::Object; return enter();
      default: return refuse_next("expected value");
    }
  }

  bool next_element() override { return next_item(']', "EOF while parsing a list", "expected `,` or `]`"); }

  std::optional<std::string_view> next_key() override {
    if (!next_item('}', "EOF while parsing an object", "expected `,` or `}`")) return std::nullopt;
    std::string_view key;
    if (!(peek() == '"' ? take_string(key) : refuse_next("key must be a string"))) return std::nullopt;
    colon_due_ = true;
    return key;
  }

  bool end_array() override {
    const int next = peek_past_space();
    if (next == end_of_text) return refuse("EOF while parsing a list");
    if (next == ']') return leave();
    return refuse_next(take(',') && peek_past_space() == ']' ? "trailing comma" : "trailing characters");
  }

  bool skip_value() override {
    Token token;
    if (!next_value(token)) return false;
    while (token.kind == Token::Array ? next_element() : token.kind == Token::Object && next_key()) skip_value();
    return ok();
  }

  void end_document() {
    if (ok() && peek_past_space() != end_of_text) refuse_next("trailing characters");
  }

 private:
  int peek() const { return at_ < text_.size() ? static_cast<unsigned char>(text_[at_]) : end_of_text; }
  bool at_digit() const { return peek() >= '0' && peek() <= '9'; }

  bool take(char expected) {
    if (peek() != expected) return false;
    ++at_;
    return true;
  }

  int peek_past_space() {
    while (take(' ') || take('\n') || take('\t') || take('\r')) continue;
    return peek();
  }

  // The position of a fault at a character includes that character.
  bool refuse_next(const char* message) {
    at_ = std::min(at_ + 1, text_.size());
    return refuse(message);
  }

  bool enter() {
    if (++depth_ > deepest_nesting) return refuse_next("recursion limit exceeded");
    ++at_;
    at_first_item_ = true;
    return true;
  }

  bool leave() {
    --depth_;
    ++at_;
    at_first_item_ = false;
    return true;
  }

  bool next_item(char closing, const char* when_text_ends, const char* when_no_comma) {
    if (!ok()) return false;
    const int next = peek_past_space();
    if (next == end_of_text) return refuse(when_text_ends);
    if (next == closing) return !leave();
    if (std::exchange(at_first_item_, false)) return true;
    if (!take(',')) return refuse_next(when_no_comma);
    if (peek_past_space() == end_of_text) return refuse("EOF while parsing a value");
    return peek() != closing || refuse_next("trailing comma");
  }

  bool take_colon() {
    if (peek_past_space() == end_of_text) return refuse("EOF while parsing an object");
    return take(':') || refuse_next("expected `:`");
  }

  bool take_word(std::string_view word) {
    for (const char letter : word) {
      if (peek() == end_of_text) return refuse("EOF while parsing a value");
      if (!take(letter)) return refuse_next("expected ident");
    }
    return true;
  }

  bool take_digits() {
    if (!at_digit()) return refuse_next("invalid number");
    while (at_digit()) ++at_;
    return true;
  }

  bool take_number(Token& token) {
    const std::size_t start = at_;
    const bool negative = take('-');
    if (take('0') ? at_digit() : !take_digits()) return refuse_next("invalid number");
    if (take('.') && !take_digits()) return false;
    if (take('e') || take('E')) {
      if (!take('+')) take('-');
      if (!take_digits()) return false;
    }
    const auto number = text_.substr(start, at_ - start);
    if (const auto whole = parse_number<std::uint64_t>(number)) {
      token = {.kind = Token::Unsigned, .unsigned_number = *whole};
    } else if (const auto below_zero = parse_number<std::int64_t>(number); below_zero && *below_zero < 0) {
      token = {.kind = Token::Negative, .negative_number = *below_zero};
    } else if (below_zero) {
      // -0: without fraction or exponent it is an integer, whose value is 0.
      token = {.kind = Token::Unsigned, .unsigned_number = 0};
    } else {
      const auto real = parse_number<double>(number);
      if (!real && is_huge(number)) return refuse("number out of range");
      token = {.kind = Token::Real, .real = real.value_or(negative ? -0.0 : 0.0)};
    }
    return true;
  }

  bool take_string(std::string_view& string) {
    unescaped_.clear();
    std::size_t plain_from = ++at_;
    for (int c; (c = peek()) != '"';) {
      if (c == end_of_text) return refuse("EOF while parsing a string");
      if (c < 0x20) return refuse_next("control character (\\u0000-\\u001F) found while parsing a string");
      ++at_;
      if (c != '\\') continue;
      unescaped_.append(text_, plain_from, at_ - 1 - plain_from);
      if (!take_escape()) return false;
      plain_from = at_;
    }
    string = text_.substr(plain_from, at_++ - plain_from);
    if (!unescaped_.empty()) string = unescaped_.append(string);
    return is_valid_utf8(string) || refuse("invalid unicode code point");
  }

  bool take_escape() {
    if (peek() == end_of_text) return refuse("EOF while parsing a string");
    if (take('u')) return take_unicode_escape();
    const auto which = std::string_view("\"\\/bfnrt").find(text_[at_++]);
    if (which == std::string_view::npos) return refuse("invalid escape");
    unescaped_ += "\"\\/\b\f\n\r\t"[which];
    return true;
  }

  bool take_unicode_escape() {
    const auto is_second_half = [](unsigned unit) { return unit >= 0xDC00 && unit <= 0xDFFF; };
    unsigned code = 0;
    if (!take_hex_unit(code)) return false;
    if (is_second_half(code)) return refuse("lone leading surrogate in hex escape");
    if (code >= 0xD800 && code <= 0xDBFF) {
      if (!take('\\') || !take('u')) {
        return refuse_next(peek() == end_of_text ? "EOF while parsing a string" : "unexpected end of hex escape");
      }
      unsigned second = 0;
      if (!take_hex_unit(second)) return false;
      if (!is_second_half(second)) return refuse("lone leading surrogate in hex escape");
      code = 0x10000 + ((code - 0xD800) << 10) + (second - 0xDC00);
    }
    append_character(unescaped_, code);
    return true;
  }

  bool take_hex_unit(unsigned& unit) {
    const auto digits = text_.substr(at_, 4);
    at_ += digits.size();
    if (digits.size() < 4) return refuse("EOF while parsing a string");
    const char* end = digits.data() + digits.size();
    return std::from_chars(digits.data(), end, unit, 16).ptr == end || refuse("invalid escape");
  }

  std::string position() const override {
    const auto read = text_.substr(0, at_);
    return fmt::format(" at line {} column {}", std::ranges::count(read, '\n') + 1, at_ - (read.rfind('\n') + 1));
  }

  std::string_view text_;
  std::size_t at_ = 0;
  int depth_ = 0;
  bool at_first_item_ = false;
  bool colon_due_ = false;  // a repeated field is refused before its colon is looked at
  std::string unescaped_;
};

}  // namespace

Result<void> read_text(std::string_view text, ReadInto read, void* target) {
  TextReader reader(text);
  read(reader, target);
  reader.end_document();
  return reader.outcome();
}

}  // namespace orvane::json
