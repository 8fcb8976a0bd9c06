#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orvane {

struct YearMonthDay {
  int year;
  int month;
  int day;
  auto operator<=>(const YearMonthDay&) const = default;
};

// A day of the Gregorian calendar in the years -32767 to 32767.
class Date {
 public:
  constexpr Date() = default;
  static std::optional<Date> from_ymd(std::int64_t year, std::int64_t month, std::int64_t day);
  // "%Y-%m-%d"; numbers may be short of their leading zeros.
  static std::optional<Date> parse(std::string_view text);
  // Stops at the ends of the range, so that no stored number can overflow a date.
  static constexpr Date from_days_since_1970(std::int64_t days) {
    return Date(static_cast<std::int32_t>(days < first_day ? first_day : days > last_day ? last_day : days));
  }

  constexpr std::int32_t days_since_1970() const { return days_; }
  YearMonthDay ymd() const;
  // Monday is 1 and Sunday 7.
  constexpr int iso_weekday() const { return (days_ % 7 + 10) % 7 + 1; }
  // "%Y-%m-%d".
  std::string text() const;

  constexpr Date operator+(std::int64_t days) const { return from_days_since_1970(days_ + days); }
  constexpr Date operator-(std::int64_t days) const { return from_days_since_1970(days_ - days); }
  constexpr std::int32_t operator-(Date earlier) const { return days_ - earlier.days_; }
  auto operator<=>(const Date&) const = default;

 private:
  static constexpr std::int32_t first_day = -12'687'428;
  static constexpr std::int32_t last_day = 11'248'737;
  constexpr explicit Date(std::int32_t days) : days_(days) {}
  std::int32_t days_ = 0;
};

int days_in_month(int year, int month);

}  // namespace orvane
