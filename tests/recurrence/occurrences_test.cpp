/*
 * Expands events into the days they fall on and checks the result in three ways: against tables of
 * expected days, against json::to_text for the variant that returns JSON, and against a plain walk
 * over the days for random events. The walk in day_by_day() relies on event_occurs_on() and
 * build_occurrence(), so it checks bounds, counting and order, while the tables check the rules
 * themselves.
 */
#include "recurrence/occurrences.h"

#include <gmock/gmock.h>

#include <random>

#include "base/text.h"
#include "json/json.h"
#include "recurrence/meeting_link.h"
#include "recurrence/schedule.h"

namespace orvane {
namespace {

using Days = std::vector<std::string>;

Days days_of(const CalendarEvent& event, std::string_view from, std::string_view to) {
  Days days;
  for (const auto& occurrence : expand_occurrences({&event, 1}, {}, from, to))
    days.push_back(occurrence.occurrence_date);
  return days;
}

CalendarEvent lunar(std::string type, std::string leap_rule, std::string start) {
  return {.calendar_type = "lunar", .recurrence_type = type, .leap_rule = leap_rule, .start_date = start};
}

TEST(Occurrences, FollowEachRule) {
  // Each event is expanded from 2025-01-01 to the given day, and days lists the results without
  // their year. A limit counts from the start, not from the range: four days from 2024-12-30 leave
  // only 01-01 and 01-02. Weekdays run from 1 for Sunday to 7 for Saturday. Monthly from the 31st
  // falls on 02-28 in February.
  const struct {
    CalendarEvent event;
    // A date_minus of 3 gives the last three days of a month; left out, it gives the last day
    // alone. custom_matrix needs month, weekday and day of the month to agree: 2025-01-31 and
    // 2025-06-13 are both Fridays, weekday 6.
    std::string_view to, days;
  } cases[] = {
      {{.start_date = " 2025-5-1 ", .end_date = "soon"}, "2025-12-31", "05-01"},
      {{.start_date = "2025-05-01", .end_date = "2025-05-03"}, "2025-12-31", "05-01 05-02 05-03"},
      {{.start_date = "2025-05-01", .end_date = "2025-04-30"}, "2025-12-31", ""},
      {{.start_date = "2025-05-01T09:00"}, "2025-12-31", ""},
      {{.recurrence_type = "Daily", .start_date = "2025-05-01", .end_date = "2025-05-03"}, "2025-12-31", "05-01"},
      {{.recurrence_type = "daily", .start_date = "2024-12-30", .recurring_limit = 4}, "2025-12-31", "01-01 01-02"},
      {{.recurrence_type = "weekly", .start_date = "2024-12-25"}, "2025-01-14", "01-01 01-08"},
      {{.recurrence_type = "weekly", .start_date = "2025-01-01", .weekdays = {1, 7}},
       "2025-01-11",
       "01-04 01-05 01-11"},
      {{.recurrence_type = "weekly", .start_date = "2025-01-01", .weekdays = {0, 8, 33}}, "2025-12-31", ""},
      {{.recurrence_type = "workdays_fri", .start_date = "2025-01-03"}, "2025-01-06", "01-03 01-06"},
      {{.recurrence_type = "workdays_sat", .start_date = "2025-01-03"}, "2025-01-06", "01-03 01-04 01-06"},
      {{.recurrence_type = "monthly", .start_date = "2025-01-31"}, "2025-04-30", "01-31 02-28 03-31 04-30"},
      {{.recurrence_type = "yearly", .start_date = "2024-02-29"}, "2025-12-31", "02-28"},
      {{.recurrence_type = "date_minus", .start_date = "2025-01-01"}, "2025-03-30", "01-31 02-28"},
      {{.recurrence_type = "date_minus", .start_date = "2025-01-01", .months = {12}, .date_minus = 3},
       "2025-12-31",
       "12-29 12-30 12-31"},
      {{.recurrence_type = "custom_matrix",
        .start_date = "2025-01-01",
        .months = {1, 6},
        .weekdays = {6},
        .month_days = {13, 31}},
       "2025-12-31",
       "01-31 06-13"},
      // 2025 has a leap month 6, and its month 2 has 29 days.
      {lunar("yearly", "non_leap", "2020-06-15"), "2025-12-31", "07-09"},
      {lunar("yearly", "on_leap", "2020-06-15"), "2026-12-31", "08-08"},
      {lunar("yearly", "both", "2020-06-15"), "2025-12-31", "07-09 08-08"},
      {lunar("monthly", "non_leap", "2025-02-30"), "2025-04-30", "03-28 04-27"},
      {lunar("once", "both", "2025-06-01"), "2025-12-31", "06-25"},
      {lunar("once", "on_leap", "2025-06-01"), "2025-12-31", "07-25"},
      {lunar("once", "on_leap", "2025-05-01"), "2025-12-31", ""},
  };
  // The leap rule chooses between lunar 15/6 on 07-09 and the same day of the leap month on 08-08,
  // or takes both. Lunar day 30 moves to the last day of a month that has 29, hence 03-28.
  for (const auto& [event, to, days] : cases) {
    EXPECT_EQ(replace_all(join(days_of(event, "2025-01-01", to), " "), "2025-", ""), days)
        << event.recurrence_type << " from " << event.start_date;
  }
}

TEST(Occurrences, AreBoundedByTheRange) {
  CalendarEvent event{.recurrence_type = "daily", .start_date = "2025-01-01"};
  // There is no 30 February, and such a bound gives an empty list, as a reversed range does.
  EXPECT_EQ(days_of(event, "2025-02-30", "2025-03-05"), Days());
  EXPECT_EQ(days_of(event, "2025-03-05", "2025-03-04"), Days());
  EXPECT_EQ(days_of(event, "2025-03-05", "2025-03-05"), Days{"2025-03-05"});
  // Without a limit at most 1200 days are covered, counted from the first day of the range.
  EXPECT_EQ(days_of(event, "2025-01-01", "2099-01-01").size(), 1200u);
  event.recurring_limit = UINT32_MAX;
  // With a limit the search reaches at least 3660 days past the start; both ends count, which
  // makes 3661.
  EXPECT_EQ(days_of(event, "2025-01-01", "2099-01-01").size(), 3661u);
  EXPECT_EQ(days_of(event, "32767-12-30", "32767-12-31").size(), 2u);
  event.start_date = "2147483647-01-01";
  // The year is the largest signed 32-bit number, so the start lies after the range, and adding to
  // it must not wrap round into the range.
  EXPECT_EQ(days_of(event, "2025-01-01", "2099-01-01"), Days());
}

TEST(Occurrences, ALimitOutlastsTenYears) {
  const CalendarEvent event{.recurrence_type = "yearly", .start_date = "2000-03-10", .recurring_limit = 20};
  // The twenty years run from 2000 to 2019, so 2020 is left out, although the range begins more
  // than 3660 days after the start.
  EXPECT_EQ(days_of(event, "2018-01-01", "2020-12-31"), (Days{"2018-03-10", "2019-03-10"}));
}

TEST(Occurrences, CarryTheirLabelAndDoneMark) {
  const CalendarEvent event{.id = "e", .recurrence_type = "daily", .start_date = "2025-07-24"};
  const auto found =
      expand_occurrences({&event, 1}, {{"e", "2025-07-25"}, {"other", "2025-07-24"}}, "2025-07-24", "2025-07-25");
  ASSERT_EQ(found.size(), 2u);
  // A done mark needs both the event and the day, so the mark of "other" leaves this one open. The
  // N in 1/6N below tells the leap month 6 from the ordinary one.
  EXPECT_EQ(std::pair(found[0].lunar_label, found[0].is_done), std::pair(std::string("30/6 ÂL"), false));
  EXPECT_EQ(std::pair(found[1].lunar_label, found[1].is_done), std::pair(std::string("1/6N ÂL"), true));
}

TEST(Occurrences, AsJsonAreTheirRecordsWritten) {
  const std::vector<CalendarEvent> events{
      {.id = "a",
       .title = "Họp \"tổ\"\n\xFF",
       .recurrence_type = "daily",
       .start_date = "2025-07-20",
       .event_time = "09:00",
       .is_all_day = true,
       .location = "Phòng 3",
       .attachments = {{.id = "f", .event_id = "a", .file_name = "biên bản.pdf", .file_size = 12}}},
      {.id = "b", .title = "Giỗ", .calendar_type = "lunar", .recurrence_type = "monthly", .start_date = "2025-05-30"},
      {.id = "c", .recurrence_type = "weekly", .start_date = "2025-07-21", .alert_enabled = false, .is_locked = true},
  };
  const DoneOccurrences done{{"a", "2025-07-25"}, {"c", "2025-07-28"}, {"b", "2025-07-01"}};
  const auto records = expand_occurrences(events, done, "2025-07-23", "2025-08-30");
  // The daily event alone gives 39 days, 9 in July and 30 in August, so more than 40 shows that
  // the others contribute.
  ASSERT_GT(records.size(), 40u);
  EXPECT_EQ(expand_occurrences_as_json(events, done, "2025-07-23", "2025-08-30"), json::to_text(records));
  EXPECT_EQ(expand_occurrences_as_json(events, done, "2025-08-30", "2025-07-23"), "[]");
}

// The expansion without any of its short cuts.
std::vector<EventOccurrence> day_by_day(const std::vector<CalendarEvent>& events, Date from, Date to) {
  std::vector<EventOccurrence> found;
  for (const CalendarEvent& event : events) {
    const auto start = start_of(event);
    if (!start) continue;
    const std::uint32_t limit = event.recurring_limit;
    const Date last = std::min(to, limit ? std::max(*start + 3660, from + 1199) : from + 1199);
    std::uint32_t count = 0;
    // With a limit the walk begins at the start, because days before the range use up the limit
    // too.
    for (Date day = limit ? *start : from; day <= last && (!limit || count < limit); day = day + 1) {
      if (!event_occurs_on(event, day)) continue;
      ++count;
      if (day >= from) found.push_back(build_occurrence(event, day, {}));
    }
  }
  // Stable, so events of the same day and time keep the order in which they were given.
  std::ranges::stable_sort(found, {}, [](const auto& o) { return std::tie(o.occurrence_date, o.event_time); });
  return found;
}

std::vector<CalendarEvent> random_events(int count, int around_year) {
  std::mt19937 random(around_year);
  const auto pick = [&]<typename T>(std::initializer_list<T> choices) {
    return choices.begin()[random() % choices.size()];
  };
  const auto numbers = [&](unsigned most) {
    std::vector<std::uint32_t> list(random() % 3);
    for (auto& number : list) number = 1 + random() % most;
    return list;
  };
  const auto date = [&] {
    // One draw supplies year, month and day: 100 around 2025 gives 2025-10-3. Impossible days such
    // as 31 February come up too.
    const auto number = random();
    return fmt::format("{}-{}-{}", around_year - 1 + number % 3, 1 + number / 3 % 12, 1 + number / 36 % 31);
  };
  std::vector<CalendarEvent> events;
  for (int index = 0; index < count; ++index) {
    events.push_back({
        .id = std::to_string(index),
        .calendar_type = pick({"solar", "lunar"}),
        .recurrence_type = pick({"once", "daily", "weekly", "monthly", "yearly", "date_minus", "workdays_fri",
                                 "workdays_sat", "custom_matrix", ""}),
        .leap_rule = pick({"non_leap", "on_leap", "both"}),
        .start_date = date(),
        .end_date = random() % 3 ? "" : date(),
        .event_time = pick({"", "08:00", "09:00"}),
        .months = numbers(12),
        .weekdays = numbers(7),
        .month_days = numbers(31),
        .date_minus = pick({0u, 2u, UINT32_MAX}),
        .recurring_limit = pick({0u, 0u, 1u, 7u, 200u, UINT32_MAX}),
    });
  }
  return events;
}

TEST(Occurrences, EqualADayByDayWalk) {
  // The last two cross the end of the year table and the reform of the solar calendar.
  for (const auto& [year, count, days] :
       {std::tuple{2025, 300, 90}, {2032, 60, 1400}, {2201, 20, 90}, {1582, 10, 330}}) {
    const auto events = random_events(count, year);
    // Both ends count, so the range holds one day more than days. For 2032 that is 1401, which
    // also crosses the bound of 1200.
    const Date from = *Date::from_ymd(year, 1, 1), to = from + days;
    const auto expected = day_by_day(events, from, to);
    EXPECT_FALSE(expected.empty()) << year;
    EXPECT_TRUE(expand_occurrences(events, {}, from.text(), to.text()) == expected) << year;
    EXPECT_TRUE(expand_occurrences_as_json(events, {}, from.text(), to.text()) == json::to_text(expected)) << year;
  }
}

TEST(MeetingLink, IsTheFirstLinkToAKnownService) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"", ""},
      {" \u00A0 <> http://", ""},
      {"https://example.com https://Us02.ZOOM.us/j/1 https://zalo.me/g/2", "https://Us02.ZOOM.us/j/1"},
      {"Họp\u3000(<https://meet.google.com/abc>),\nnhé", "https://meet.google.com/abc"},
      {"(http://acme.webex.com/m).", "http://acme.webex.com/m)."},
      {"HTTPS://teams.microsoft.com/l/1 link:https://zoom.us/j/1", ""},
      {"https://example.com/?to=teams.microsoft.com", "https://example.com/?to=teams.microsoft.com"},
  };
  for (const auto& [text, link] : cases) EXPECT_EQ(find_meeting_url(text), link) << text;
}

}  // namespace
}  // namespace orvane
