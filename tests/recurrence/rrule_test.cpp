/*
 * Checks how an event's recurrence fields and its iCalendar RRULE text turn into each other.
 * read_rrule fills the fields from a line, write_rrule builds a line from the fields and the
 * stored rule, and reads_as_rule says whether a line is well formed enough to count as a rule. Two
 * fixed clocks, one east and one west of UTC, bring out the day shifts of an UNTIL given in UTC.
 * Most tests are tables of input and expected text, run through one loop.
 */
#include "recurrence/rrule.h"

#include <gtest/gtest.h>

#include "json/json.h"
#include "records/event.h"
#include "support/fake_clock.h"

namespace orvane {
namespace {

// The local end of a day, 23:59:59, is 16:59:59 UTC of the same date at +07:00 but 03:59:59 UTC of
// the next date at -04:00, so the two clocks cover both cases.
const FakeClock hanoi("2025-06-15T09:00:00+07:00");
const FakeClock new_york("2025-06-15T09:00:00-04:00");

// Joins the four fields into one text, so that a table row can state them all. It also expects the
// line to be kept unchanged in rrule, even where it is not understood or the weekdays are moved.
std::string fields_from(std::string_view line, const Clock& clock = hanoi, int days_moved = 0) {
  // The placeholder shows what became of the end date: "span" remains if the line gave no
  // recurrence, and is emptied by a rule without a usable UNTIL.
  CalendarEvent event{.end_date = "span"};
  read_rrule(event, line, clock, days_moved);
  EXPECT_EQ(event.rrule, line);
  return fmt::format("{} {} {} {}", event.recurrence_type, json::to_text(event.weekdays), event.recurring_limit,
                     event.end_date);
}

TEST(Rrule, FillsTheFieldsOfAnEvent) {
  // Weekdays count from 1 for Sunday, so FR,MO gives [2,6], in ascending order, and the second
  // BYDAY adds nothing. Monday to Friday in whatever order becomes workdays_fri and Monday to
  // Saturday workdays_sat, both with an empty list, while all seven days stay weekly. A COUNT of
  // 2^32 gives 0, and an UNTIL that is only a year leaves the end date empty.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"", "once [] 0 span"},
      {"FREQ=HOURLY", "once [] 0 span"},
      {" RRULE:freq=daily;COUNT=+5;junk ", "daily [] 5 "},
      {"FREQ=YEARLY;COUNT=4294967296", "yearly [] 0 "},
      {"FREQ=WEEKLY;BYDAY=FR,MO;BYDAY=MO,we", "weekly [2,6] 0 "},
      {"FREQ=WEEKLY;BYDAY=FR,MO,TU,WE,TH", "workdays_fri [] 0 "},
      {"FREQ=WEEKLY;BYDAY=MO,TU,WE,TH,FR,SA", "workdays_sat [] 0 "},
      {"FREQ=WEEKLY;BYDAY=MO,TU,WE,TH,FR,SA,SU", "weekly [1,2,3,4,5,6,7] 0 "},
      {"FREQ=MONTHLY;BYDAY=-1FR;UNTIL=20261231T235959Z", "monthly [6] 0 2026-12-31"},
      {"FREQ=DAILY;UNTIL=2026", "daily [] 0 "},
  };
  for (const auto& [line, fields] : cases) EXPECT_EQ(fields_from(line), fields) << line;
  // Moved days wrap round the week: MO,SA is 2 and 7, which become 3 and 8, and 8 comes back as 1.
  EXPECT_EQ(fields_from("FREQ=WEEKLY;BYDAY=MO,SA", hanoi, 1), "weekly [1,3] 0 ");
  // Sunday is 1; a day earlier would be 0, which wraps to 7.
  EXPECT_EQ(fields_from("FREQ=WEEKLY;BYDAY=SU", new_york, -1), "weekly [7] 0 ");
}

TEST(Rrule, UntilIsTheLocalEndOfDayAndReadsBack) {
  CalendarEvent event{.recurrence_type = "daily", .end_date = "2026-06-30"};
  EXPECT_EQ(write_rrule(event, RuleTimes::Floating, hanoi), "FREQ=DAILY;UNTIL=20260630T235959");
  EXPECT_EQ(write_rrule(event, RuleTimes::Utc, hanoi), "FREQ=DAILY;UNTIL=20260630T165959Z");
  EXPECT_EQ(write_rrule(event, RuleTimes::Utc, new_york), "FREQ=DAILY;UNTIL=20260701T035959Z");
  // The UTC date is already July 1, but reading with the same clock leads back to the June 30 that
  // was written.
  EXPECT_EQ(fields_from("FREQ=DAILY;UNTIL=20260701T035959Z", new_york), "daily [] 0 2026-06-30");
  // An all-day event has no time to convert: its floating UNTIL is a bare date, and its UTC form
  // is 23:59:59 of that same date, without the seven hours taken off.
  event.is_all_day = true;
  EXPECT_EQ(write_rrule(event, RuleTimes::Floating, hanoi), "FREQ=DAILY;UNTIL=20260630");
  EXPECT_EQ(write_rrule(event, RuleTimes::Utc, hanoi), "FREQ=DAILY;UNTIL=20260630T235959Z");
}

TEST(Rrule, AStoredUntilTakesTheFormOfTheStartBesideIt) {
  // The stored rule, whether the event is all day, and the UNTIL written floating and in UTC.
  const std::tuple<std::string_view, bool, std::string_view, std::string_view> cases[] = {
      {"FREQ=DAILY;INTERVAL=2;UNTIL=20271231T235959", false, "20271231T235959", "20271231T165959Z"},
      {"FREQ=DAILY;INTERVAL=2;UNTIL=20271231T165959Z", false, "20271231T235959", "20271231T165959Z"},
      {"FREQ=DAILY;INTERVAL=2;UNTIL=20271231", false, "20271231T235959", "20271231T165959Z"},
      {"FREQ=DAILY;INTERVAL=2;UNTIL=20271231T235959", true, "20271231", "20271231T235959Z"},
      {"FREQ=DAILY;INTERVAL=2;UNTIL=20271231", true, "20271231", "20271231T235959Z"},
  };
  // The INTERVAL shows that the stored rule is carried over and only its UNTIL is put in the form
  // asked for, whichever form it was stored in.
  for (const auto& [stored, is_all_day, floating, utc] : cases) {
    const CalendarEvent event{
        .recurrence_type = "daily", .end_date = "2027-12-31", .is_all_day = is_all_day, .rrule = std::string(stored)};
    EXPECT_EQ(write_rrule(event, RuleTimes::Floating, hanoi), fmt::format("FREQ=DAILY;INTERVAL=2;UNTIL={}", floating))
        << stored;
    EXPECT_EQ(write_rrule(event, RuleTimes::Utc, hanoi), fmt::format("FREQ=DAILY;INTERVAL=2;UNTIL={}", utc)) << stored;
  }
}

// An UNTIL in UTC is a moment, and the end date is the last local day on which the event still
// starts by then. 17:30 UTC on January 2 is 00:30 on January 3 in Hanoi: a 00:30 event still
// starts on the 3rd, as the limit is inclusive, but a 00:31 event ends on the 2nd. A bare date is
// taken as it stands.
TEST(Rrule, AUtcUntilEndsOnTheLocalDayOfItsLastStart) {
  const std::tuple<const Clock&, std::string_view, std::string_view, std::string_view> cases[] = {
      {hanoi, "00:30", "20250102T173000Z", "2025-01-03"},    {hanoi, "00:31", "20250102T173000Z", "2025-01-02"},
      {hanoi, "09:00", "20250102T173000Z", "2025-01-02"},    {hanoi, "23:59", "20250102T165959Z", "2025-01-02"},
      {new_york, "21:00", "20250703T010000Z", "2025-07-02"}, {new_york, "22:00", "20250703T010000Z", "2025-07-01"},
      {new_york, "09:00", "20250702T235959Z", "2025-07-02"}, {hanoi, "00:30", "20250103", "2025-01-03"},
  };
  for (const auto& [clock, time, until, last_day] : cases) {
    CalendarEvent event{.event_time = std::string(time)};
    read_rrule(event, fmt::format("FREQ=DAILY;UNTIL={}", until), clock);
    EXPECT_EQ(event.end_date, last_day) << time << " " << until;
  }
}

// Stricter than read_rrule, which accepts lower case and stray parts. Here a lower-case name, a
// trailing semicolon, a repeated or unknown part, a COUNT of 0, or COUNT together with UNTIL makes
// the whole line fail.
TEST(Rrule, OnlyAStoredRuleThatReadsIsTakenAsOne) {
  const std::pair<std::string_view, bool> cases[] = {
      {"FREQ=DAILY", true},
      {"RRULE:FREQ=MONTHLY;INTERVAL=2;BYDAY=2TU,-1FR;COUNT=9;WKST=MO", true},
      {"FREQ=MONTHLY;BYMONTHDAY=28,29,30;BYSETPOS=-1;UNTIL=20301231T235959Z", true},
      {"FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=-1;UNTIL=20300228", true},
      {"", false},
      {"FREQ=INVALID_TYPE", false},
      {"FREQ=HOURLY", false},
      {"freq=daily", false},
      {"FREQ=DAILY;", false},
      {"FREQ=DAILY;FREQ=WEEKLY", false},
      {"INTERVAL=2", false},
      {"FREQ=DAILY;COUNT=0", false},
      {"FREQ=DAILY;COUNT=3;UNTIL=20300101", false},
      {"FREQ=DAILY;UNTIL=2030", false},
      {"FREQ=WEEKLY;INTERVAL=x", false},
      {"FREQ=WEEKLY;BYDAY=XX", false},
      {"FREQ=MONTHLY;BYMONTHDAY=32", false},
      {"FREQ=DAILY;X-NAME=1", false},
  };
  for (const auto& [line, reads] : cases) EXPECT_EQ(reads_as_rule(line), reads) << line;
}

TEST(Rrule, IsWrittenFromTheFields) {
  // Its 2TU cannot be rebuilt from the fields, since weekdays hold no ordinal, so it lasts only as
  // long as the stored rule is used.
  const std::string second_tuesday = "RRULE:FREQ=MONTHLY;COUNT=9;INTERVAL=2;BYDAY=2TU";
  // An unknown kind writes no rule. Weekday 8 is dropped, repeated days are written once, and a
  // limit wins over an end date. A changed limit moves COUNT to the end; a changed kind keeps only
  // the INTERVAL. For day 30, BYMONTHDAY=28,29,30 with BYSETPOS=-1 takes the last of these days
  // that the month has: the 28th in February 2025, the 30th in March. Day 28 exists in every month
  // and needs no such help.
  const std::pair<CalendarEvent, std::string_view> cases[] = {
      {{.recurrence_type = "custom_matrix", .rrule = second_tuesday}, "none"},
      {{.recurrence_type = "weekly", .weekdays = {8}}, "FREQ=WEEKLY"},
      {{.recurrence_type = "weekly", .end_date = "2030-01-01", .weekdays = {2, 4, 6, 2}, .recurring_limit = 5},
       "FREQ=WEEKLY;BYDAY=FR,MO,WE;COUNT=5"},
      {{.recurrence_type = "workdays_fri", .weekdays = {1}, .rrule = "FREQ=DAILY"}, "FREQ=WEEKLY;BYDAY=MO,TU,WE,TH,FR"},
      // A rule with an interval: untouched, with its limit changed, and with its kind changed.
      {{.recurrence_type = "monthly", .recurring_limit = 9, .rrule = second_tuesday},
       "FREQ=MONTHLY;COUNT=9;INTERVAL=2;BYDAY=2TU"},
      {{.recurrence_type = "monthly", .recurring_limit = 3, .rrule = second_tuesday},
       "FREQ=MONTHLY;INTERVAL=2;BYDAY=2TU;COUNT=3"},
      {{.recurrence_type = "weekly", .weekdays = {2}, .rrule = second_tuesday}, "FREQ=WEEKLY;BYDAY=MO;INTERVAL=2"},
      {{.recurrence_type = "weekly", .weekdays = {2}, .rrule = "FREQ=WEEKLY;INTERVAL=x"}, "FREQ=WEEKLY;BYDAY=MO"},
      // A day that a shorter month lacks falls on the month's last day.
      {{.recurrence_type = "monthly", .start_date = "2025-01-31"}, "FREQ=MONTHLY;BYMONTHDAY=-1"},
      {{.recurrence_type = "monthly", .start_date = "2025-04-30"}, "FREQ=MONTHLY;BYMONTHDAY=28,29,30;BYSETPOS=-1"},
      {{.recurrence_type = "monthly", .start_date = "2025-01-29"}, "FREQ=MONTHLY;BYMONTHDAY=28,29;BYSETPOS=-1"},
      {{.recurrence_type = "monthly", .start_date = "2025-01-28"}, "FREQ=MONTHLY"},
      {{.recurrence_type = "yearly", .start_date = "2024-02-29", .recurring_limit = 3},
       "FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=-1;COUNT=3"},
      {{.recurrence_type = "yearly", .start_date = "2025-03-31"}, "FREQ=YEARLY"},
      // A stored rule with an interval gets the month's end too, in place of its own days of the month.
      {{.recurrence_type = "monthly", .start_date = "2025-01-31", .rrule = "FREQ=MONTHLY;INTERVAL=2"},
       "FREQ=MONTHLY;INTERVAL=2;BYMONTHDAY=-1"},
      {{.recurrence_type = "monthly", .start_date = "2025-04-30", .rrule = "FREQ=MONTHLY;INTERVAL=3;BYMONTHDAY=30"},
       "FREQ=MONTHLY;INTERVAL=3;BYMONTHDAY=28,29,30;BYSETPOS=-1"},
      {{.recurrence_type = "monthly", .start_date = "2025-01-31", .rrule = "FREQ=MONTHLY;INTERVAL=1;BYMONTH=1,3"},
       "FREQ=MONTHLY;INTERVAL=1;BYMONTH=1,3;BYMONTHDAY=-1"},
      {{.recurrence_type = "yearly", .start_date = "2024-02-29", .rrule = "FREQ=YEARLY;INTERVAL=1"},
       "FREQ=YEARLY;INTERVAL=1;BYMONTH=2;BYMONTHDAY=-1"},
      {{.recurrence_type = "yearly",
        .start_date = "2024-02-29",
        .recurring_limit = 4,
        .rrule = "FREQ=YEARLY;INTERVAL=1;BYMONTH=2;BYMONTHDAY=29;COUNT=4"},
       "FREQ=YEARLY;INTERVAL=1;COUNT=4;BYMONTH=2;BYMONTHDAY=-1"},
      // ... but not where it picks its days by weekday.
      {{.recurrence_type = "monthly", .start_date = "2025-01-31", .rrule = "FREQ=MONTHLY;INTERVAL=1;BYDAY=-1FR"},
       "FREQ=MONTHLY;INTERVAL=1;BYDAY=-1FR"},
  };
  for (const auto& [event, rule] : cases) EXPECT_EQ(write_rrule(event, RuleTimes::Utc, hanoi).value_or("none"), rule);
}

}  // namespace
}  // namespace orvane
