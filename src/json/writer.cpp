/*
 * Builds JSON text in out_ and sets commas, colons and line breaks itself. Values, keys and
 * opening brackets pass through begin_value, which picks the separator from after_key_, depth_ and
 * container_is_empty_. Callers must pair each begin with its end and write a key before each
 * object member, as nothing here checks the order.
 */
#include "json/writer.h"

#include <charconv>
#include <cmath>

#include "base/text.h"
#include "base/unicode.h"

namespace orvane::json {
namespace {

template <typename Integer>
void append_integer(std::string& out, Integer value) {
  // The longest 64-bit numbers, such as -9223372036854775808, take 20 characters.
  char digits[24];
  out.append(digits, std::to_chars(digits, std::end(digits), value).ptr);
}

void append_escape(std::string& out, char c) {
  constexpr std::string_view characters = "\"\\\b\t\n\f\r", letters = "\"\\btnfr";
  const auto which = characters.find(c);
  out += '\\';
  out += which == std::string_view::npos ? "u00" + to_hex({&c, 1}) : std::string(1, letters[which]);
}

void append_escaped(std::string& out, std::string_view text) {
  const std::size_t size_before = out.size();
  std::size_t plain_from = 0;
  // The combined bits reach 0x80 only if some byte is not ASCII, so plain ASCII is spared the
  // UTF-8 check.
  unsigned all_bits = 0;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const auto byte = static_cast<unsigned char>(text[at]);
    all_bits |= byte;
    if (byte >= 0x20 && byte != '"' && byte != '\\') continue;
    out.append(text, plain_from, at - plain_from);
    append_escape(out, text[at]);
    plain_from = at + 1;
  }
  out.append(text, plain_from);
  // One stray byte from a file or the system must not make a whole answer or backup unreadable.
  if (all_bits >= 0x80 && !is_valid_utf8(text)) {
    // The half-written text is cut off again and its repaired form is written in its place.
    out.resize(size_before);
    append_escaped(out, to_valid_utf8(text));
  }
}

}  // namespace

std::string real_text(double value) {
  char buffer[32];
  const std::string_view scientific(
      buffer, std::to_chars(buffer, std::end(buffer), std::fabs(value), std::chars_format::scientific).ptr);
  const auto [mantissa, exponent_text] = *split_once(scientific, 'e');
  const int exponent = *parse_number<int>(exponent_text);
  // The digits come from the absolute value, so the sign is kept apart; this way -0.0 stays
  // "-0.0".
  const std::string sign = std::signbit(value) ? "-" : "";
  if (exponent < -5 || exponent > 15) {
    return sign + std::string(mantissa) + (exponent < 0 ? "e" : "e+") + std::to_string(exponent);
  }
  auto digits = replace_all(mantissa, ".", "");
  // 0.00012 has digits 12 and exponent -4, so three zeros go between the point and the digits.
  if (exponent < 0) return sign + "0." + std::string(-exponent - 1, '0') + digits;
  const std::size_t whole_digits = exponent + 1;
  // 100.0 has the single digit 1 and three whole digits; padding to 1000 leaves one zero behind
  // the point. 1234.5 has enough digits and is not padded.
  if (digits.size() <= whole_digits) digits.resize(whole_digits + 1, '0');
  return sign + digits.insert(whole_digits, ".");
}

void Writer::null() {
  raw("null");
}

void Writer::boolean(bool value) {
  raw(value ? "true" : "false");
}

void Writer::integer(std::int64_t value) {
  begin_value();
  append_integer(out_, value);
}

void Writer::integer(std::uint64_t value) {
  begin_value();
  append_integer(out_, value);
}

void Writer::real(double value) {
  // JSON has no infinity or NaN, and real_text relies on an exponent that their text lacks.
  raw(std::isfinite(value) ? real_text(value) : "null");
}

void Writer::text(std::string_view value) {
  begin_value();
  out_ += '"';
  append_escaped(out_, value);
  out_ += '"';
}

void Writer::raw(std::string_view json) {
  begin_value();
  out_ += json;
}

void Writer::key(std::string_view name) {
  text(name);
  end_key();
}

void Writer::plain_key(std::string_view name) {
  begin_value();
  out_ += '"';
  out_ += name;
  out_ += '"';
  end_key();
}

void Writer::end_key() {
  out_ += ':';
  if (indented_) out_ += ' ';
  after_key_ = true;
}

void Writer::begin_value() {
  // Text is handed on only between values, so one long string can make a piece much larger than
  // piece_. The receiver must use or copy the view during the call, because out_ is cleared right
  // after.
  if (pass_on_ && out_.size() >= piece_) {
    pass_on_(out_);
    out_.clear();
  }
  if (std::exchange(after_key_, false) || depth_ == 0) return;
  if (!std::exchange(container_is_empty_, false)) out_ += ',';
  new_line();
}

void Writer::new_line() {
  if (indented_) out_.append(1, '\n').append(2 * depth_, ' ');
}

void Writer::open(char bracket) {
  begin_value();
  out_ += bracket;
  ++depth_;
  container_is_empty_ = true;
}

void Writer::close(char bracket) {
  // The depth drops first, so that the bracket lines up with the line that opened it. The flag
  // ends up false, which marks the parent as filled: in [[],1] the 1 gets its comma. An empty
  // container stays on one line.
  --depth_;
  if (!std::exchange(container_is_empty_, false)) new_line();
  out_ += bracket;
}

}  // namespace orvane::json
