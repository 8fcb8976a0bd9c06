#include "base/time.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>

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

// Written digit by digit: a timestamp is made for every record saved, and fmt's temporaries cost an allocation each.
void append_padded(std::string& text, int number, int width) {
  char digits[9];
  std::int64_t limit = 1;
  for (int place = 0; place < width; ++place) limit *= 10;
  if (number < 0 || number >= limit || width > 9) {
    fmt::format_to(std::back_inserter(text), "{:0{}}", number, width);
    return;
  }
  for (int place = width - 1; place >= 0; --place, number /= 10) digits[place] = static_cast<char>('0' + number % 10);
  text.append(digits, static_cast<std::size_t>(width));
}

void append_offset(std::string& text, int seconds) {
  const int minutes = std::abs(seconds) / 60;
  text += seconds < 0 ? '-' : '+';
  append_padded(text, minutes / 60, 2);
  text += ':';
  append_padded(text, minutes % 60, 2);
}

}  // namespace

std::optional<int> seconds_of_day(std::string_view hours_and_minutes) {
  const auto sides = split_once(hours_and_minutes, ':');
  const auto hour = sides ? parse_number<unsigned>(sides->first) : std::nullopt;
  const auto minute = sides ? parse_number<unsigned>(sides->second) : std::nullopt;
  if (!hour || !minute || *hour > 23 || *minute > 59) return std::nullopt;
  return static_cast<int>(*hour * 3600 + *minute * 60);
}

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
  text.reserve(pattern.size() + 16);
  while (!pattern.empty()) {
    const auto which = pattern.size() > 1 && pattern[0] == '%' ? letters.find(pattern[1]) : std::string_view::npos;
    if (which != std::string_view::npos) {
      append_padded(text, numbers[which], which == 0 ? 4 : 2);
      pattern.remove_prefix(2);
    } else if (pattern.starts_with("%:z")) {
      append_offset(text, utc_offset_seconds);
      pattern.remove_prefix(3);
    } else {
      text += pattern.front();
      pattern.remove_prefix(1);
    }
  }
  return text;
}

std::string LocalTime::rfc3339() const {
  std::string text = format("%Y-%m-%dT%H:%M:%S");
  if (nanoseconds != 0) {
    const std::size_t point = text.size();
    text += '.';
    append_padded(text, nanoseconds, 9);
    while (std::string_view(text).substr(point).ends_with("000")) text.resize(text.size() - 3);
  }
  append_offset(text, utc_offset_seconds);
  return text;
}

}  // namespace orvane
