#pragma once

#include <optional>
#include <string_view>

#include "recurrence/calendar_day.h"

namespace orvane {

struct CalendarEvent;

// Three numbers joined by hyphens, whether or not they name a day.
std::optional<YearMonthDay> parse_ymd(std::string_view text);
std::optional<Date> parse_solar_date(std::string_view text);

// The solar day that an event's start_date or end_date stands for. A leap month that the year lacks gives the regular
// month.
std::optional<Date> resolve_event_start_date(std::string_view text, std::string_view calendar_type, bool on_leap);
std::optional<Date> start_of(const CalendarEvent& event);

// The days of an event, with its texts read once. It knows nothing of recurring_limit, and rrule plays no part.
class Schedule {
 public:
  // Nothing when the start is no date.
  static std::optional<Schedule> of(const CalendarEvent& event);

  Date first() const { return first_; }
  Date last() const { return last_; }
  bool is_lunar() const { return is_lunar_; }
  bool includes(const CalendarDay& day) const;

 private:
  // Bit n stands for the number n.
  using Numbers = std::uint32_t;
  static constexpr Numbers any = ~Numbers{0};

  Schedule() = default;
  void read_rule(const CalendarEvent& event, bool has_end);

  Date first_;
  Date last_;
  bool is_lunar_ = false;
  std::optional<bool> in_leap_month_;
  Numbers months_ = any;
  Numbers weekdays_ = any;
  Numbers month_days_ = any;
  std::optional<int> day_or_month_end_;
  std::uint32_t last_days_of_month_ = 31;
};

bool event_occurs_on(const CalendarEvent& event, Date date);

}  // namespace orvane
