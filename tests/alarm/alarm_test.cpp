/*
 * Drives the alarm daemon with a database and a clock that the tests set, and checks which
 * reminders each tick shows. The fixture saves events, moves the clock, ticks and hands back that
 * tick's payloads. Ticks on one fixture build on each other, because the daemon remembers what it
 * has fired. The queue of pending alarms is tested on its own at the end.
 */
#include <gmock/gmock.h>

#include "alarm/alarm_daemon.h"
#include "app_support/run_sql.h"
#include "base/text.h"
#include "json/json.h"
#include "json/value.h"

namespace orvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Each instance has its own daemon, snoozes and list of shown payloads, so one case cannot see
// what another has fired.
struct Reminders : TestApp {
  SnoozeQueue snoozes;
  std::vector<AlarmPayload> shown;
  // Declared last because its arguments use the members above, which are constructed in order of
  // declaration.
  AlarmDaemon daemon{db(), clock, snoozes, [this](const AlarmPayload& payload) { shown.push_back(payload); }};

  // On 15 June 2025 at 09:00 with a reminder 15 minutes before, unless it says otherwise.
  void save(CalendarEvent event) {
    // With the shared default id, a second save without an id changes the same event instead of
    // adding one.
    if (event.id.empty()) event.id = "e";
    if (event.start_date.empty()) event.start_date = "2025-06-15";
    must(db().save_event(event));
  }

  // Ticks at a time in 2025 at UTC+7, given as "06-15T08:45:00".
  std::vector<AlarmPayload> tick(std::string_view time) {
    clock.set(fmt::format("2025-{}+07:00", time));
    daemon.tick();
    // Empties the list as it returns it, so a result holds no payload of an earlier tick.
    return std::exchange(shown, {});
  }

  // "repeat_index/repeat_total in minutes_remaining" for each reminder of that tick.
  std::string summary(std::string_view time) {
    std::vector<std::string> parts;
    for (const AlarmPayload& payload : tick(time)) {
      const auto number = [&](const char* key) { return json::to_text(payload[key]); };
      parts.push_back(number("repeat_index") + "/" + number("repeat_total") + " in " + number("minutes_remaining"));
    }
    return join(parts, ", ");
  }

  void snooze(const AlarmPayload& payload, std::uint32_t minutes) {
    snoozes.snooze(payload, minutes, clock.now().seconds);
  }
};

// By default a 09:00 event with a lead of 15 minutes is due at 08:45. A late tick still fires up
// to one hour after the start: 10:00:00 does, with 0 minutes left, and 10:00:01 does not. When the
// reminder comes after the start, the hour runs from the reminder: 49 hours later is 10:00 on the
// 17th, and 11:00 still fires.
TEST(AlarmDaemon, FiresOnTime) {
  // Odd values are brought into range. A blank time means 08:00, so 07:45:01 leaves 14 minutes and
  // 59 seconds, cut to 14; "25:70:00" behaves as 23:59; a lead of -5 acts as 0, and an interval of
  // 0 as one minute. "9h" fires at neither tick. The longest lead starts at midnight 62 days
  // before the date: from 14 April 00:00 to 15 June 09:00 are 62 days and 9 hours, or 89820
  // minutes.
  const struct {
    const char* name;
    CalendarEvent event;
    // A time and the summary expected there, in the order they run. An empty string after a firing
    // checks that the reminder does not come twice.
    std::vector<std::pair<const char*, const char*>> ticks;
  } cases[] = {
      {"before", {}, {{"06-15T08:44:59", ""}, {"06-15T08:45:00", "1/1 in 15"}, {"06-15T08:55:00", ""}}},
      {"after sleep", {}, {{"06-14T22:00:00", ""}, {"06-15T10:00:00", "1/1 in 0"}}},
      {"overslept", {}, {{"06-15T10:00:01", ""}}},
      {"clock set back", {}, {{"06-15T08:50:00", "1/1 in 10"}, {"06-15T08:46:00", ""}}},
      {"disabled", {.alert_enabled = false}, {{"06-15T08:45:00", ""}}},
      {"no time", {.event_time = " "}, {{"06-15T07:45:01", "1/1 in 14"}}},
      {"late time", {.event_time = "25:70:00"}, {{"06-15T23:43:59", ""}, {"06-16T00:59:00", "1/1 in 0"}}},
      {"unreadable time", {.event_time = "9h"}, {{"06-15T08:00:00", ""}, {"06-15T09:00:00", ""}}},
      {"negative lead", {.alert_value = -5}, {{"06-15T08:59:59", ""}, {"06-15T09:00:00", "1/1 in 0"}}},
      {"after",
       {.alert_mode = "after", .alert_value = 49, .alert_unit = "hour"},
       {{"06-17T09:59:59", ""}, {"06-17T11:00:00", "1/1 in 0"}}},
      {"a week ahead, only once",
       {.alert_value = 7, .alert_unit = "day"},
       {{"06-08T09:00:00", "1/1 in 10080"}, {"06-12T09:00:00", ""}, {"06-12T09:00:10", ""}}},
      {"62 days ahead at most",
       {.alert_value = INT32_MAX, .alert_unit = "day"},
       {{"04-13T23:59:59", ""}, {"04-14T00:00:00", "1/1 in 89820"}}},
      {"far after", {.alert_mode = "after", .alert_value = INT32_MAX, .alert_unit = "day"}, {{"06-15T09:00:00", ""}}},
      {"repeats",
       {.repeat_notify_count = 3},
       {{"06-15T08:45:00", "1/3 in 15"},
        {"06-15T08:49:59", ""},
        {"06-15T08:50:00", "2/3 in 10"},
        {"06-15T09:30:00", "3/3 in 0"},
        {"06-15T09:40:00", ""}}},
      {"no interval",
       {.repeat_notify_count = 2, .repeat_notify_interval = 0},
       {{"06-15T08:45:00", "1/2 in 15"}, {"06-15T08:45:50", ""}, {"06-15T08:46:00", "2/2 in 14"}}},
      {"endless interval",
       {.repeat_notify_count = 2, .repeat_notify_interval = INT32_MAX},
       {{"06-15T08:45:00", "1/2 in 15"}, {"06-15T09:45:00", ""}}},
      {"daily", {.recurrence_type = "daily"}, {{"06-15T08:45:00", "1/1 in 15"}, {"06-16T08:45:00", "1/1 in 15"}}},
  };
  for (const auto& [name, event, ticks] : cases) {
    Reminders reminders;
    reminders.save(event);
    for (const auto& [time, expected] : ticks) EXPECT_EQ(reminders.summary(time), expected) << name << " at " << time;
  }
}

TEST(AlarmDaemon, SkipsWhatIsDoneAndFiresAgainForANewTime) {
  Reminders reminders;
  reminders.save({.id = "done"});
  must(reminders.db().set_occurrence_done("done", "2025-06-15", true));
  reminders.save({.title = "Họp", .location = "Tầng 3", .attachments = {{"a", "e", "x.pdf", "/x.pdf", 7}}});
  // Compares the whole payload, default values included, with its keys in alphabetical order. The
  // list has one element, since the completed event is left out.
  EXPECT_EQ(json::to_text(reminders.tick("06-15T08:45:00")),
            R"([{"attachments":[{"event_id":"e","file_name":"x.pdf","file_path":"/x.pdf","file_size":7,"id":"a"}],)"
            R"("color":"#38bdf8","event_id":"e","event_time":"09:00","icon_key":"event","location":"Tầng 3",)"
            R"("meeting_url":"","minutes_remaining":15,"occurrence_date":"2025-06-15","repeat_index":1,)"
            R"("repeat_total":1,"title":"Họp"}])");
  // The event has already fired for 09:00. Moved to 08:55 it is due from 08:40, so it fires again
  // at 08:45:10 with 9 minutes and 50 seconds left, cut to 9.
  reminders.save({.event_time = "08:55"});
  EXPECT_EQ(reminders.summary("06-15T08:45:10"), "1/1 in 9");
}

// The tick times are read at UTC+7 whatever the zone. Going from +7 to +6 at 03:00 sets the clock
// back to 02:00, so 02:30 comes twice, at the ticks 02:30 and 03:30, and only the first fires.
// Going from +6 to +7 jumps from 02:00 to 03:00, so 02:30 never comes.
TEST(AlarmDaemon, TakesTheFirstOfARepeatedHourAndNoneOfASkippedOne) {
  const auto firings = [](int hours_before, int hours_after) {
    Reminders reminders;
    const Instant change = LocalTime::parse_rfc3339("2025-06-15T03:00:00+07:00")->instant();
    // The offset from UTC in seconds, chosen by whether the instant lies before the change.
    reminders.clock.zone = [=](Instant at) { return 3600 * (at < change ? hours_before : hours_after); };
    reminders.save({.event_time = "02:30", .alert_value = 0});
    std::vector<std::string> times;
    for (const char* time : {"06-15T01:30:00", "06-15T02:30:00", "06-15T03:30:00", "06-15T04:30:00"}) {
      if (!reminders.tick(time).empty()) times.push_back(time);
    }
    return times;
  };
  EXPECT_THAT(firings(7, 6), ElementsAre("06-15T02:30:00"));
  EXPECT_THAT(firings(6, 7), IsEmpty());
}

TEST(AlarmDaemon, BringsSnoozesBackUnlessTheirOccurrenceIsGoneOrDone) {
  Reminders reminders;
  for (const char* id : {"kept", "deleted", "done"}) reminders.save({.id = id});
  for (const AlarmPayload& payload : reminders.tick("06-15T08:45:00")) reminders.snooze(payload, 5);
  // The payload need not belong to an event: the bare 7 comes back unchanged. Its delay of 0 is
  // raised, as the tick at 08:45:59 is still empty, while the largest delay is cut to four hours,
  // from 08:45 to 12:45.
  reminders.snooze(7, 0);
  reminders.snooze({{"event_id", ""}}, UINT32_MAX);
  must(reminders.db().delete_event("deleted"));
  must(reminders.db().set_occurrence_done("done", "2025-06-15", true));

  EXPECT_THAT(reminders.tick("06-15T08:45:59"), IsEmpty());
  EXPECT_EQ(json::to_text(reminders.tick("06-15T08:49:59")), "[7]");
  const auto back = reminders.tick("06-15T08:50:00");
  ASSERT_EQ(back.size(), 1u);
  // The minutes are worked out afresh on return: 10 at 08:50, not the 15 of the first showing.
  EXPECT_THAT(json::to_text(back[0]), testing::ContainsRegex(R"("kept".*"minutes_remaining":10,.*"snoozed":true)"));
  EXPECT_THAT(reminders.tick("06-15T12:44:59"), IsEmpty());
  EXPECT_EQ(json::to_text(reminders.tick("06-15T12:45:00")), R"([{"event_id":"","snoozed":true}])");
}

TEST(AlarmDaemon, KeepsDueSnoozesThroughAFailedRead) {
  Reminders reminders;
  reminders.save({});
  reminders.snooze(reminders.tick("06-15T08:45:00").at(0), 1);
  // Renaming a table makes the daemon's read fail while the snooze falls due at 08:46. Nothing is
  // shown and a warning is logged, but the snooze must survive.
  run_sql(reminders, "ALTER TABLE event_actions RENAME TO elsewhere");
  EXPECT_EQ(reminders.summary("06-15T08:46:00"), "");
  EXPECT_THAT(must(read_file(reminders.db().data_dir() / "logs" / "app.log")),
              testing::HasSubstr("[WARN] [AlarmDaemon] DB read error: "));
  run_sql(reminders, "ALTER TABLE elsewhere RENAME TO event_actions");
  // The snooze appears one tick late, with 13 minutes left until 09:00.
  EXPECT_EQ(reminders.summary("06-15T08:47:00"), "1/1 in 13");
}

// After 30 pushes the oldest six are gone, and 7 to 30 come out oldest first. Taking from the
// empty queue gives a null value.
TEST(PendingAlarmQueue, KeepsTheNewest24InOrder) {
  PendingAlarmQueue queue;
  for (int number = 1; number <= 30; ++number) queue.push(number);
  for (int number = 7; number <= 30; ++number) EXPECT_EQ(json::to_text(queue.take()), std::to_string(number));
  EXPECT_TRUE(queue.take().is_null());
}

}  // namespace
}  // namespace orvane
