#include "recurrence/calendar_day.h"

#include "lunar/day_number.h"

namespace orvane {

static DayNumber number_of(YearMonthDay date) {
  return jdn_from_date(date.day, date.month, date.year);
}

CalendarDay::CalendarDay(Date date, Lunar wanted)
    : date(date), solar(date.ymd()), solar_month_days(days_in_month(solar.year, solar.month)) {
  if (wanted == Lunar::Included) lunar = solar_to_lunar(date);
}

void CalendarDay::advance() {
  const YearMonthDay yesterday = solar;
  date = date + 1;
  if (++solar.day > solar_month_days) {
    solar = date.ymd();
    solar_month_days = days_in_month(solar.year, solar.month);
  }
  if (lunar.day == 0) return;
  // The lunar calendar reads dates before 1582 as Julian ones, so it sees a few jumps in ours.
  const bool is_jump = number_of(solar) != number_of(yesterday) + 1;
  if (is_jump || ++lunar.day > lunar.month_days) lunar = solar_to_lunar(date);
}

}  // namespace orvane
