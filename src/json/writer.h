#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace orvane::json {

enum class Layout { Compact, Indented };

class Writer {
 public:
  explicit Writer(Layout layout = Layout::Compact) : indented_(layout == Layout::Indented) {}

  void null();
  void boolean(bool value);
  void integer(std::int64_t value);
  void integer(std::uint64_t value);
  void real(double value);
  void text(std::string_view value);
  // A value that is JSON text already.
  void raw(std::string_view json);

  void begin_array() { open('['); }
  void end_array() { close(']'); }
  void begin_object() { open('{'); }
  void end_object() { close('}'); }
  void key(std::string_view name);
  // A name that needs no escapes.
  void plain_key(std::string_view name);

  // Hands the text on in pieces of about `piece` bytes while it is written, so that a long document is never held
  // whole. What is left at the end stays for `take`.
  void pass_on(std::size_t piece, std::function<void(std::string_view)> out) {
    piece_ = piece;
    pass_on_ = std::move(out);
  }
  std::string take() { return std::exchange(out_, {}); }

 private:
  void begin_value();
  void end_key();
  void new_line();
  void open(char bracket);
  void close(char bracket);

  std::string out_;
  std::size_t piece_ = 0;
  std::function<void(std::string_view)> pass_on_;
  bool indented_;
  std::size_t depth_ = 0;
  bool container_is_empty_ = true;
  bool after_key_ = false;
};

// The shortest digits that read back as the same finite number: 1.0, 0.00001, 1e+16, 1.5e-7.
std::string real_text(double value);

}  // namespace orvane::json
