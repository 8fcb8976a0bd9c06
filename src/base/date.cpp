/*
 * Converts between calendar dates, their text and the day count that a Date holds, leaving the
 * calendar arithmetic to the date library. Parsing consumes the text from the front and ends in
 * from_ymd, so text and numbers pass the same range checks.
 */
#include "base/date.h"

#include <date/date.h>
#include <fmt/core.h>

#include "base/text.h"

namespace orvane {

std::optional<Date> Date::from_ymd(std::int64_t year, std::int64_t month, std::int64_t day) {
  // Tested before the casts below, which could otherwise turn a huge number into a plausible one.
  if (year < -32767 || year > 32767 || month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
  const auto civil = date::year(static_cast<int>(year)) / static_cast<int>(month) / static_cast<int>(day);
  // Refuses days that the month lacks, such as 30 February.
  if (!civil.ok()) return std::nullopt;
  return Date(date::sys_days(civil).time_since_epoch().count());
}

// Each number may follow white space, as with strptime.
static std::optional<int> take_number(std::string_view& text, std::size_t most_digits) {
  text = trim_start(text);
  std::size_t digits = 0;
  while (digits < text.size() && digits < most_digits && is_ascii_digit(text[digits])) ++digits;
  const auto number = parse_number<int>(text.substr(0, digits));
  text.remove_prefix(digits);
  return number;
}

static bool take(std::string_view& text, char expected) {
  if (!text.starts_with(expected)) return false;
  text.remove_prefix(1);
  return true;
}

std::optional<Date> Date::parse(std::string_view text) {
  text = trim_start(text);
  const bool negative = take(text, '-');
  const bool has_sign = negative || take(text, '+');
  // Without a sign a year has at most four digits, so "10000-01-01" fails at the missing hyphen
  // while "+10000-01-01" is read. Nine digits still fit an int.
  const auto year = take_number(text, has_sign ? 9 : 4);
  if (!year || !take(text, '-')) return std::nullopt;
  const auto month = take_number(text, 2);
  if (!month || !take(text, '-')) return std::nullopt;
  const auto day = take_number(text, 2);
  // Anything after the day, even a space, makes the whole text invalid.
  if (!day || !text.empty()) return std::nullopt;
  return from_ymd(negative ? -*year : *year, *month, *day);
}

YearMonthDay Date::ymd() const {
  const date::year_month_day civil{date::sys_days(date::days(days_))};
  return {static_cast<int>(civil.year()), static_cast<int>(static_cast<unsigned>(civil.month())),
          static_cast<int>(static_cast<unsigned>(civil.day()))};
}

std::string Date::text() const {
  const auto [year, month, day] = ymd();
  // The sign counts towards the width of five: year -5 becomes "-0005" and 10000 becomes "+10000",
  // both of which parse reads back.
  if (year < 0 || year > 9999) return fmt::format("{:+05}-{:02}-{:02}", year, month, day);
  return fmt::format("{:04}-{:02}-{:02}", year, month, day);
}

int days_in_month(int year, int month) {
  return static_cast<int>(static_cast<unsigned>((date::year(year) / month / date::last).day()));
}

}  // namespace orvane
