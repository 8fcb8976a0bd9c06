#include <benchmark/benchmark.h>
#include <libical/ical.h>
#include <unicode/calendar.h>

#include "alarm/alarm_daemon.h"
#include "app_support/test_app.h"
#include "commands/command_table.h"
#include "importer/ics_export.h"
#include "importer/ics_import.h"
#include "large_calendar.h"
#include "lunar/lunar.h"
#include "recurrence/occurrences.h"

// Each of ours follows the general library that it is measured against.
namespace orvane {
namespace {

using benchmark::DoNotOptimize;
using benchmark::kMillisecond;
using benchmark::State;

// The six weeks of a month's grid.
const Date grid_from = *Date::from_ymd(2025, 5, 26);
const Date grid_to = grid_from + 41;

// Strides through 1900 to 2100, so that no conversion profits from the one before it.
Date scattered_day(std::int64_t index) {
  static const Date first = *Date::from_ymd(1900, 1, 31);
  return first + index * 7919 % 73'000;
}

void lunar_date_icu(State& state) {
  UErrorCode status = U_ZERO_ERROR;
  const std::unique_ptr<icu::Calendar> chinese(
      icu::Calendar::createInstance(icu::Locale("vi@calendar=chinese"), status));
  std::int64_t index = 0;
  for (auto _ : state) {
    chinese->setTime(scattered_day(index++).days_since_1970() * 86'400'000.0, status);
    DoNotOptimize(chinese->get(UCAL_DATE, status));
  }
}
BENCHMARK(lunar_date_icu);

void lunar_date(State& state) {
  std::vector<YearMonthDay> days;
  for (int index = 0; index < 65'536; ++index) days.push_back(scattered_day(index).ymd());
  std::uint16_t index = 0;
  for (auto _ : state) {
    const auto [year, month, day] = days[index++];
    DoNotOptimize(solar_to_lunar(day, month, year));
  }
}
BENCHMARK(lunar_date);

std::string large_ics() {
  return export_events_to_ics(large_calendar(), FakeClock());
}

// Only counts them, in a calendar that is parsed already.
void expand_libical(State& state) {
  icalcomponent* calendar = icalparser_parse_string(large_ics().c_str());
  const auto midnight = [](Date date) { return icaltime_from_string(LocalTime{date}.format("%Y%m%dT000000").c_str()); };
  const icaltimetype from = midnight(grid_from), until = midnight(grid_to + 1);
  int count = 0;
  for (auto _ : state) {
    count = 0;
    for (icalcomponent* event = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT); event;
         event = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT)) {
      const icaltimetype start = icalcomponent_get_dtstart(event);
      icalproperty* rule = icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY);
      if (!rule) {
        count += icaltime_compare(start, from) >= 0 && icaltime_compare(start, until) < 0;
        continue;
      }
      icalrecur_iterator* days = icalrecur_iterator_new(icalproperty_get_rrule(rule), start);
      if (icaltime_compare(start, from) < 0) icalrecur_iterator_set_start(days, from);
      for (icaltimetype day;
           !icaltime_is_null_time(day = icalrecur_iterator_next(days)) && icaltime_compare(day, until) < 0;)
        ++count;
      icalrecur_iterator_free(days);
    }
  }
  state.counters["occurrences"] = count;
  icalcomponent_free(calendar);
}
BENCHMARK(expand_libical)->Unit(kMillisecond);

void expand(State& state) {
  const auto events = large_calendar();
  for (auto _ : state) {
    state.counters["occurrences"] =
        static_cast<double>(expand_occurrences(events, {}, grid_from.text(), grid_to.text()).size());
  }
}
BENCHMARK(expand)->Unit(kMillisecond);

// A death anniversary kept since 1650 for 500 years: each expansion counts the years before the grid, and those
// before 1900 lie outside the lunar table.
void expand_old_lunar_series(State& state) {
  const std::vector<CalendarEvent> events{{
      .title = "Giỗ cụ tổ",
      .calendar_type = "lunar",
      .recurrence_type = "yearly",
      .start_date = "1650-03-10",
      .recurring_limit = 500,
  }};
  for (auto _ : state) DoNotOptimize(expand_occurrences(events, {}, grid_from.text(), grid_to.text()));
}
BENCHMARK(expand_old_lunar_series)->Unit(kMillisecond);

// From the database to the JSON text of the answer. Between most calls nothing is written, and a write makes the next
// read the calendar again.
void expand_command(State& state) {
  TestApp app;
  must(store_large_calendar(app.db()));
  const Invocation call{
      .command = "list_occurrences",
      .arguments =
          std::make_shared<json::Value>(json::Value{{"fromDate", grid_from.text()}, {"toDate", grid_to.text()}}),
      .respond = [&](Answer answer) { state.counters["bytes"] = static_cast<double>(answer.value().size()); },
  };
  for (auto _ : state) {
    if (state.range()) must(app.db().kv_set("written", app.clock.timestamp()));
    dispatch_invoke(app.app(), call);
  }
}
BENCHMARK(expand_command)->ArgName("after_a_write")->Arg(0)->Arg(1)->Unit(kMillisecond);

// The longest lead sets how many days are looked at, and a write makes the tick read the calendar again.
void reminder_tick(State& state) {
  TestApp app;
  must(store_large_calendar(app.db()));
  must(app.db().save_event({.alert_value = static_cast<int>(state.range()), .alert_unit = "day"}));
  AlarmDaemon daemon(app.db(), app.clock, app.app().snoozes, [](const AlarmPayload&) {});
  for (auto _ : state) {
    app.clock.advance_seconds(10);
    if (state.range(1)) must(app.db().kv_set("written", app.clock.timestamp()));
    daemon.tick();
  }
}
BENCHMARK(reminder_tick)
    ->ArgNames({"lead_days", "after_a_write"})
    ->Args({0, 0})
    ->Args({62, 0})
    ->Args({0, 1})
    ->Unit(kMillisecond);

// Only parses.
void import_libical(State& state) {
  const std::string text = large_ics();
  for (auto _ : state) {
    icalcomponent* calendar = icalparser_parse_string(text.c_str());
    state.PauseTiming();
    icalcomponent_free(calendar);
    state.ResumeTiming();
  }
}
BENCHMARK(import_libical)->Unit(kMillisecond);

void import_and_store(State& state) {
  const std::string text = large_ics();
  std::optional<TestApp> app;
  for (auto _ : state) {
    state.PauseTiming();
    app.emplace();
    state.ResumeTiming();
    state.counters["events"] = static_cast<double>(must(import_ics_text(app->db(), text, app->clock)));
  }
}
BENCHMARK(import_and_store)->Unit(kMillisecond);

}  // namespace
}  // namespace orvane
