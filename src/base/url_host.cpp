#include "base/url_host.h"

#include <algorithm>
#include <boost/url/ipv4_address.hpp>
#include <boost/url/ipv6_address.hpp>
#include <boost/url/src.hpp>

#include "base/text.h"
#include "base/unicode.h"
#include "base/url.h"

namespace orvane {
namespace {

constexpr std::string_view forbidden_in_host = " #/:<>?@[\\]^|";

// RFC 3492, with its fixed parameters.
std::string to_punycode(std::string_view label) {
  std::u32string characters;
  while (!label.empty()) characters += take_character(label);
  std::string text;
  for (const char32_t character : characters) {
    if (character < 0x80) text += static_cast<char>(character);
  }
  const std::size_t plain = text.size();
  if (plain > 0) text += '-';

  const auto digit = [](std::int64_t value) { return "abcdefghijklmnopqrstuvwxyz0123456789"[value]; };
  std::int64_t delta = 0;
  std::int64_t bias = 72;
  std::size_t done = plain;
  for (char32_t current = 0x80; done < characters.size(); ++current, ++delta) {
    char32_t next = 0x10FFFF;
    for (const char32_t character : characters) next = character >= current ? std::min(next, character) : next;
    delta += static_cast<std::int64_t>((next - current) * (done + 1));
    current = next;
    for (const char32_t character : characters) {
      if (character < current) ++delta;
      if (character != current) continue;
      std::int64_t rest = delta;
      for (std::int64_t k = 36;; k += 36) {
        const std::int64_t threshold = std::clamp<std::int64_t>(k - bias, 1, 26);
        if (rest < threshold) break;
        text += digit(threshold + (rest - threshold) % (36 - threshold));
        rest = (rest - threshold) / (36 - threshold);
      }
      text += digit(rest);
      delta /= done == plain ? 700 : 2;
      delta += delta / static_cast<std::int64_t>(++done);
      for (bias = 0; delta > 455; bias += 36) delta /= 35;
      bias += 36 * delta / (delta + 38);
      delta = 0;
    }
  }
  return text;
}

Result<std::string> to_ascii_label(std::string_view label) {
  if (std::ranges::none_of(label, [](char byte) { return byte & 0x80; })) return std::string(label);
  // Browsers map or refuse much more, by large tables. A name with what is plainly no letter is refused here.
  for (auto rest = label; !rest.empty();) {
    const char32_t character = take_character(rest);
    const bool is_sign = (character >= 0x80 && character < 0xC0) || (character >= 0x2000 && character <= 0x3004);
    if (is_sign || (character >= 0xFE00 && character <= 0xFFFF)) return fail("invalid international domain name");
  }
  if (count_characters(label) > 63) return fail("invalid international domain name");
  return "xn--" + to_punycode(label);
}

// Decimal, octal after "0", or hexadecimal after "0x". One that is too large saturates.
std::optional<std::uint64_t> parse_address_number(std::string_view text) {
  const int base = text.starts_with("0x") ? 16 : text.starts_with('0') ? 8 : 10;
  if (text.empty()) return std::nullopt;
  if (base == 16) text.remove_prefix(2);
  std::uint64_t number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base);
  if (end != text.data() + text.size()) return std::nullopt;
  return error == std::errc::result_out_of_range ? UINT64_MAX : number;
}

// The last number fills all the bytes that are left, so "127.1" is 127.0.0.1.
Result<std::string> normalize_ipv4(const std::vector<std::string_view>& parts) {
  if (parts.size() > 4) return fail("invalid IPv4 address");
  std::uint64_t address = 0;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const std::size_t bits = i + 1 == parts.size() ? 32 - 8 * i : 8;
    const auto number = parse_address_number(parts[i]);
    if (!number || *number >> bits != 0) return fail("invalid IPv4 address");
    address = address << bits | *number;
  }
  return boost::urls::ipv4_address(static_cast<std::uint32_t>(address)).to_string();
}

Result<std::string> normalize_domain(std::string_view text) {
  const std::string name = to_lower(to_valid_utf8(percent_decode(text)));
  if (has_control_character(name) || name.find_first_of(forbidden_in_host) != name.npos || contains(name, "%")) {
    return fail("invalid domain character");
  }
  auto parts = split(name, '.');
  std::vector<std::string> labels;
  for (const auto part : parts) labels.push_back(TRY(to_ascii_label(part)));

  if (parts.size() > 1 && parts.back().empty()) parts.pop_back();
  const auto last = parts.back();
  const bool ends_in_number =
      parse_address_number(last) || (!last.empty() && std::ranges::all_of(last, is_ascii_digit));
  return ends_in_number ? normalize_ipv4(parts) : join(labels, ".");
}

}  // namespace

Result<std::string> normalize_host(std::string_view text, bool is_web) {
  if (text.starts_with('[')) {
    if (!text.ends_with(']')) return fail("invalid IPv6 address");
    const auto address = boost::urls::parse_ipv6_address(text.substr(1, text.size() - 2));
    if (!address) return fail("invalid IPv6 address");
    return '[' + address->to_string() + ']';
  }
  if (is_web) return normalize_domain(text);
  if (text.find_first_of(forbidden_in_host) != text.npos) return fail("invalid domain character");
  return percent_encode(text, "!\"$%&'()*+,-.;=_`{}~");
}

}  // namespace orvane
