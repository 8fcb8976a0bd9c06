#include "base/time.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>

#include "base/text.h"

namespace orvane {
namespace {

// In a shape, '0' stands for any digit.
bool has_shape(std::string_view text, std::string_view shape) {
  return std::ranges::equal(text, shape,
                            [](char c, char wanted) { return wanted == '0' ? is_ascii_digit(c) : c == wanted; });
}

int two_digits(std::string_view text, std::size_t at) {
  return (text[at] - '0') * 10 + (text[at + 1] - '0');
}

std::optional<int> parse_offset(std::string_view text) {
  if (text == "Z" || text == "z") return 0;
  if (!has_shape(text, "+00:00") && !has_shape(text, "-00:00")) return std::nullopt;
  const int hours = two_digits(text, 1), minutes = two_digits(text, 4);
  if (hours > 23 || minutes > 59) return std::nullopt;
  return (text[0] == '-' ? -60 : 60) * (hours * 60 + minutes);
}

std::string offset_text(int seconds) {
  const int minutes = std::abs(seconds) / 60;
  return fmt::format("{}{:02}:{:02}", seconds < 0 ? '-' : '+', minutes / 60, minutes % 60);
}

}  // namespace

LocalTime LocalTime::at(Instant instant, int utc_offset_seconds) {
  const std::int64_t wall = instant.seconds + utc_offset_seconds;
  const auto of_day = static_cast<int>((wall % seconds_per_day + seconds_per_day) % seconds_per_day);
  return {Date::from_days_since_1970((wall - of_day) / seconds_per_day),
          of_day / 3600,
          of_day / 60 % 60,
          of_day % 60,
          instant.nanoseconds,
          utc_offset_seconds};
}

std::optional<LocalTime> LocalTime::parse_rfc3339(std::string_view text) {
  if (text.size() < 20 || !has_shape(text.substr(0, 10), "0000-00-00") || !contains("Tt ", text.substr(10, 1)) ||
      !has_shape(text.substr(11, 8), "00:00:00")) {
    return std::nullopt;
  }
  const auto date = Date::parse(text.substr(0, 10));
  LocalTime time{.hour = two_digits(text, 11), .minute = two_digits(text, 14), .second = two_digits(text, 17)};
  if (!date || time.hour > 23 || time.minute > 59 || time.second > 60) return std::nullopt;
  time.date = *date;
  time.second = std::min(time.second, 59);  // a leap second

  text.remove_prefix(19);
  if (text.starts_with('.')) {
    const auto end = std::min(text.find_first_not_of("0123456789", 1), text.size());
    if (end == 1) return std::nullopt;
    std::string digits(text.substr(1, end - 1));
    digits.resize(9, '0');
    time.nanoseconds = *parse_number<std::int32_t>(digits);
    text.remove_prefix(end);
  }
  const auto offset = parse_offset(text);
  if (!offset) return std::nullopt;
  time.utc_offset_seconds = *offset;
  return time;
}

Instant LocalTime::instant() const {
  return {date.days_since_1970() * seconds_per_day + hour * 3600 + minute * 60 + second - utc_offset_seconds,
          nanoseconds};
}

std::string LocalTime::format(std::string_view pattern) const {
  const auto [year, month, day] = date.ymd();
  const int numbers[] = {year, month, day, hour, minute, second};
  constexpr std::string_view letters = "YmdHMS";
  std::string text;
  while (!pattern.empty()) {
    const auto which = pattern.size() > 1 && pattern[0] == '%' ? letters.find(pattern[1]) : std::string_view::npos;
    if (which != std::string_view::npos) {
      text += fmt::format("{:0{}}", numbers[which], which == 0 ? 4 : 2);
      pattern.remove_prefix(2);
    } else if (pattern.starts_with("%:z")) {
      text += offset_text(utc_offset_seconds);
      pattern.remove_prefix(3);
    } else {
      text += pattern.front();
      pattern.remove_prefix(1);
    }
  }
  return text;
}

std::string LocalTime::rfc3339() const {
  auto fraction = fmt::format(".{:09}", nanoseconds);
  while (fraction.ends_with("000")) fraction.resize(fraction.size() - 3);
  if (nanoseconds == 0) fraction.clear();
  return format("%Y-%m-%dT%H:%M:%S") + fraction + offset_text(utc_offset_seconds);
}

}  // namespace orvane
