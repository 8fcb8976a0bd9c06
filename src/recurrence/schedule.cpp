/*
 * Turns an event into a Schedule that can quickly tell whether a given day belongs to it.
 * Schedule::of resolves the start and end dates, and read_rule translates the recurrence type into
 * bit masks and day limits. A day has to pass every one of these tests in includes().
 */
#include "recurrence/schedule.h"

#include <algorithm>
#include <limits>

#include "base/text.h"
#include "records/event.h"

namespace orvane {
namespace {

constexpr Date end_of_time = Date::from_days_since_1970(std::numeric_limits<std::int32_t>::max());

// Number n is bit n. Shifting by 32 or more is undefined, so such numbers give no bit and match
// nothing.
constexpr std::uint32_t bit(std::uint32_t number) {
  return number < 32 ? 1u << number : 0;
}

std::uint32_t bits_or(const std::vector<std::uint32_t>& numbers, std::uint32_t when_empty) {
  std::uint32_t bits = numbers.empty() ? when_empty : 0;
  for (const std::uint32_t number : numbers) bits |= bit(number);
  return bits;
}

std::optional<Date> resolve(const CalendarEvent& event, std::string_view text) {
  return resolve_event_start_date(text, event.calendar_type, event.leap_rule == "on_leap");
}

}  // namespace

std::optional<YearMonthDay> parse_ymd(std::string_view text) {
  const auto first = split_once(trim(text), '-');
  const auto second = first ? split_once(first->second, '-') : std::nullopt;
  // Exactly two dashes are accepted. The numbers are not checked against the calendar here.
  if (!second || contains(second->second, "-")) return std::nullopt;
  const auto year = parse_number<int>(first->first);
  const auto month = parse_number<int>(second->first);
  const auto day = parse_number<int>(second->second);
  if (!year || !month || !day) return std::nullopt;
  return YearMonthDay{*year, *month, *day};
}

std::optional<Date> parse_solar_date(std::string_view text) {
  return resolve_event_start_date(text, "solar", false);
}

std::optional<Date> resolve_event_start_date(std::string_view text, std::string_view calendar_type, bool on_leap) {
  auto date = parse_ymd(text);
  if (date && calendar_type == "lunar") {
    const auto [year, month, day] = *date;
    date = lunar_to_solar(day, month, year, on_leap);
    // Where that year has no such leap month, the ordinary month of the same number is used.
    if (!date) date = lunar_to_solar(day, month, year, false);
  }
  return date ? Date::from_ymd(date->year, date->month, date->day) : std::nullopt;
}

std::optional<Date> start_of(const CalendarEvent& event) {
  return resolve(event, event.start_date);
}

std::optional<Schedule> Schedule::of(const CalendarEvent& event) {
  const auto start = start_of(event);
  if (!start) return std::nullopt;
  // Read in the event's own calendar, so a lunar event has a lunar end date.
  const auto end = resolve(event, event.end_date);
  Schedule schedule;
  schedule.first_ = *start;
  schedule.last_ = end.value_or(end_of_time);
  schedule.is_lunar_ = event.calendar_type == "lunar";
  // For any other leap rule in_leap_month_ stays unset, and leap and ordinary months both count.
  if (schedule.is_lunar_ && event.leap_rule == "on_leap") schedule.in_leap_month_ = true;
  if (schedule.is_lunar_ && event.leap_rule == "non_leap") schedule.in_leap_month_ = false;
  // Comes last because it uses first_ and is_lunar_ and may pull last_ back.
  schedule.read_rule(event, end.has_value());
  return schedule;
}

void Schedule::read_rule(const CalendarEvent& event, bool has_end) {
  constexpr Numbers monday_to_friday = bit(2) | bit(3) | bit(4) | bit(5) | bit(6);
  const std::string_view type = event.recurrence_type;
  // A solar "once" with an end date covers each day from start to end, just as "daily" does.
  if (type == "daily" || (type == "once" && has_end && !is_lunar_)) return;

  if (type == "weekly") {
    weekdays_ = bits_or(event.weekdays, bit(weekday_number(first_)));
  } else if (type == "workdays_fri") {
    weekdays_ = monday_to_friday;
  } else if (type == "workdays_sat") {
    weekdays_ = monday_to_friday | bit(7);
  } else if (type == "monthly" || type == "yearly") {
    // As written: a lunar start on day 30 may have been moved to day 29 of its own month.
    const YearMonthDay start = *parse_ymd(event.start_date);
    // The text is known to parse, because first_ was resolved from it.
    day_or_month_end_ = start.day;
    if (type == "yearly") months_ = bit(start.month);
  } else if (type == "date_minus") {
    months_ = bits_or(event.months, any);
    // With 3, a month of 30 days gives days 28, 29 and 30, whose distances 2, 1 and 0 are below 3.
    // Zero counts as 1.
    last_days_of_month_ = std::max(event.date_minus, 1u);
  } else if (type == "custom_matrix") {
    months_ = bits_or(event.months, any);
    weekdays_ = bits_or(event.weekdays, any);
    month_days_ = bits_or(event.month_days, any);
  } else {
    // A "once" without an end, a lunar "once" and unknown types fall on the start day alone.
    last_ = std::min(last_, first_);
  }
}

bool Schedule::includes(const CalendarDay& day) const {
  const int month = is_lunar_ ? day.lunar.month : day.solar.month;
  const int of_month = is_lunar_ ? day.lunar.day : day.solar.day;
  const int length = is_lunar_ ? day.lunar.month_days : day.solar_month_days;
  // A start on day 31 falls on day 30 in a month of 30 days.
  if (day_or_month_end_ && of_month != std::min(*day_or_month_end_, length)) return false;
  // The first test asks whether a choice is set, so a stored false still applies and refuses leap
  // months.
  if (in_leap_month_ && day.lunar.is_leap != *in_leap_month_) return false;
  return (weekdays_ & bit(weekday_number(day.date))) && (months_ & bit(month)) && (month_days_ & bit(of_month)) &&
         std::cmp_less(length - of_month, last_days_of_month_) && day.date >= first_ && day.date <= last_;
}

// Does not count recurring_limit, which find_event_days applies.
bool event_occurs_on(const CalendarEvent& event, Date date) {
  const auto schedule = Schedule::of(event);
  return schedule && schedule->includes(CalendarDay(date));
}

}  // namespace orvane
