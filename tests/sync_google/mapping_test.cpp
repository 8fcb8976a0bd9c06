/*
 * Checks the translation between the program's events and Google's, and the comparison of
 * timestamps that come from either side. Most tests are tables: one column holds the fields to
 * start from or to change, the other the members that must come out. The tables for reading go
 * from a Google item to a new event, or merge an item into an event that is already here. Members
 * that a row does not name are not compared.
 */
#include "json/json.h"
#include "sync_google/computer.h"
#include "sync_google/event_body.h"
#include "sync_google/event_item.h"
#include "sync_google/timestamps.h"

namespace orvane {
namespace {

// Goes through JSON so that a row can name just the fields that differ from solar_event, which
// starts at 09:00 and lasts 60 minutes.
CalendarEvent event_with(std::string_view fields) {
  json::Value event = json::to_value(solar_event("a", "A"));
  event.update(parsed(fields));
  return must(json::from_value<CalendarEvent>(event));
}

void expect_members(const json::Value& actual, std::string_view members) {
  const json::Value expected = parsed(members);
  for (const auto& [name, value] : expected.items()) EXPECT_EQ(json::member(actual, name), value) << members;
}

TEST(EventBody, SaysTimesRuleAndReminderAsGoogleWantsThem) {
  FakeClock clock;
  EXPECT_EQ(
      json::to_text(google_event_body_from_event(event_with(R"({"event_time":"23:50","duration_minutes":30})"), clock)),
      R"({"description":"","end":{"dateTime":"2025-07-02T00:20:00+07:00","timeZone":"Asia/Ho_Chi_Minh"},)"
      R"("location":"","reminders":{"overrides":[{"method":"popup","minutes":15}],"useDefault":false},)"
      R"("start":{"dateTime":"2025-07-01T23:50:00+07:00","timeZone":"Asia/Ho_Chi_Minh"},"summary":"A"})");

  // An empty time means 08:00, and 5 minutes are stretched to 15. Google's all-day end is
  // exclusive, so 07-31 becomes 08-01. With a recurrence, end_date limits the rule instead and the
  // event itself stays one day long; for a timed event the last second of that day at +07:00 is
  // 16:59:59Z. Weekdays 2, 4 and 6 are Monday, Wednesday and Friday, written in the order of their
  // letters. A huge reminder is cut to 40320 minutes, which is 28 days.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"event_time":"","duration_minutes":5})",
       R"({"end":{"dateTime":"2025-07-01T08:15:00+07:00","timeZone":"Asia/Ho_Chi_Minh"}})"},
      {R"({"event_time":"noon"})", R"({"end":{"dateTime":"2025-07-01Tnoon:00+07:00","timeZone":"Asia/Ho_Chi_Minh"}})"},
      {R"({"is_all_day":true,"end_date":"2025-07-31"})", R"({"end":{"date":"2025-08-01"},"recurrence":null})"},
      {R"({"is_all_day":true,"end_date":"2025-07-31","recurrence_type":"daily"})",
       R"({"end":{"date":"2025-07-02"},"recurrence":["RRULE:FREQ=DAILY;UNTIL=20250731T235959Z"]})"},
      {R"({"end_date":"2025-07-31","recurrence_type":"daily"})",
       R"({"recurrence":["RRULE:FREQ=DAILY;UNTIL=20250731T165959Z"]})"},
      {R"({"recurrence_type":"weekly","weekdays":[2,4,6],"recurring_limit":5})",
       R"({"recurrence":["RRULE:FREQ=WEEKLY;BYDAY=FR,MO,WE;COUNT=5"]})"},
      {R"({"alert_value":2147483647,"alert_unit":"day"})",
       R"({"reminders":{"overrides":[{"method":"popup","minutes":40320}],"useDefault":false}})"},
      {R"({"alert_enabled":false})", R"({"reminders":null})"}};
  for (const auto& [fields, members] : cases)
    expect_members(google_event_body_from_event(event_with(fields), clock), members);
}

TEST(EventBody, UsesTheComputersOffsetOnTheDayOfTheEvent) {
  FakeClock clock("2025-01-10T09:00:00-08:00");
  const Instant summer = *parse_sync_timestamp("2025-03-09T02:00:00-08:00");
  // The clock stands in January at -08:00, but a July event needs -07:00. Etc zone names count
  // westward as positive, hence GMT+7 for that offset.
  clock.zone = [&](Instant instant) { return (instant < summer ? -8 : -7) * 3600; };
  expect_members(google_event_body_from_event(event_with(R"({"recurrence_type":"weekly"})"), clock),
                 R"({"start":{"dateTime":"2025-07-01T09:00:00-07:00","timeZone":"Etc/GMT+7"}})");
  // The clocks jump from 02:00 to 03:00 that day. 02:30 at -08:00 is 10:30Z, which reads 03:30 at
  // -07:00.
  const CalendarEvent in_the_skipped_hour = event_with(R"({"start_date":"2025-03-09","event_time":"02:30"})");
  EXPECT_EQ(plain_event_body(in_the_skipped_hour, clock)["start"]["dateTime"], "2025-03-09T03:30:00-07:00");
}

TEST(EventItem, IsReadHoweverLittleItHolds) {
  FakeClock clock;
  // The exclusive end is turned back: 03-11 leaves a one-day event with no end_date, 03-13 gives
  // 03-12. 18:00Z is 01:00 of the next day at +07:00, and 90 seconds count as 1 minute. In the
  // broken date the tenth byte is the first of a multi-byte letter, so cutting at ten bytes would
  // split it; the fallback is 2026-01-01 at 09:00. Entries of the recurrence list other than the
  // rule are passed over, and a video entry beats a link in the location.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"id":"abc","start":{"date":"2026-03-10"},"end":{"date":"2026-03-11"}})",
       R"j({"id":"gcal_ba7816bf8f01cfea","title":"(Không tiêu đề)","is_all_day":true,"end_date":"","event_time":"09:00",
           "duration_minutes":60,"alert_enabled":true,"alert_value":15,"icon_key":"event","color":"#38bdf8"})j"},
      {R"({"start":{"date":"2026-03-10"},"end":{"date":"2026-03-13"}})", R"({"end_date":"2026-03-12"})"},
      {R"({"start":{"dateTime":"2026-03-10T18:00:00Z"},"end":{"dateTime":"2026-03-10T18:01:30Z"}})",
       R"({"start_date":"2026-03-11","event_time":"01:00","duration_minutes":1})"},
      {R"({"start":{"dateTime":"2026-05-01T08:30"}})",
       R"({"start_date":"2026-05-01","event_time":"08:30","duration_minutes":60})"},
      {R"({"start":{"dateTime":"2026-05-0ệ"}})", R"({"start_date":"2026-01-01","event_time":"09:00"})"},
      {R"({"start":{"date":"2026-03-10"},"end":{"date":"2026-03-13"},"reminders":{"overrides":[{"minutes":45}]},
           "recurrence":[7,"EXDATE:20260311","RRULE:FREQ=WEEKLY;BYDAY=MO,TU,WE,TH,FR"]})",
       R"({"recurrence_type":"workdays_fri","weekdays":[],"end_date":"","alert_value":45})"},
      {R"({"start":{"date":"2026-03-10"},"location":"https://zoom.us/j/1"})",
       R"({"meeting_url":"https://zoom.us/j/1"})"},
      {R"({"start":{"date":"2026-03-10"},"location":"https://zoom.us/j/1","conferenceData":{"entryPoints":[
           {"entryPointType":"phone","uri":"tel:1"},{"entryPointType":"video","uri":"https://v"}]}})",
       R"({"meeting_url":"https://v"})"}};
  for (const auto& [item, fields] : cases) {
    expect_members(json::to_value(calendar_event_from_google_item(parsed(item), clock).value()), fields);
  }
  // A start that is not text gives no event at all, where the gaps above are filled with defaults.
  EXPECT_FALSE(calendar_event_from_google_item(parsed(R"({"start":{"date":5}})"), clock));
}

TEST(EventItem, ChangesOnlyWhatWasChangedAtGoogle) {
  FakeClock clock;
  const CalendarEvent local =
      event_with(R"({"color":"#111111","alert_value":1,"alert_unit":"hour","repeat_notify_count":3,
      "meeting_url":"https://typed","recurrence_type":"daily","recurring_limit":9,"end_date":"2025-08-01"})");
  const std::pair<const char*, const char*> cases[] = {
      {R"({"summary":"B"})",
       R"({"id":"a","title":"B","color":"#111111","alert_unit":"hour","meeting_url":"https://typed"})"},
      {R"({"start":{"dateTime":"2025-07-01T09:30:00+07:00"}})",
       R"({"event_time":"09:30","duration_minutes":30,"end_date":"2025-08-01"})"},
      {R"({"recurrence":null})", R"({"recurrence_type":"once","recurring_limit":0,"end_date":"","rrule":""})"},
      {R"({"reminders":null})", R"({"alert_value":15,"alert_unit":"minute","repeat_notify_count":3})"},
      {R"({"hangoutLink":"https://meet"})", R"({"meeting_url":"https://meet"})"}};
  for (const auto& [change, fields] : cases) {
    // The item starts out as what the local event would send, so the patch is the only difference.
    // In a merge patch null removes the member. Moving the start to 09:30 leaves the end at 10:00,
    // hence 30 minutes. Fields that Google does not carry, such as the color, must survive.
    json::Value item = google_event_body_from_event(local, clock);
    item.merge_patch(parsed(change));
    expect_members(json::to_value(updated_from_google_item(local, item, "", clock).value()), fields);
  }
}

TEST(Timestamps, CompareAsInstantsWhereTheyCan) {
  EXPECT_FALSE(timestamp_newer("2025-01-01T07:00:00+07:00", " 2025-01-01T00:00:00Z"));
  EXPECT_TRUE(timestamp_at_least("2025-01-01T00:00:00Z", "2025-01-01T07:00:00+07:00"));
  // A readable time beats an unreadable one, although as plain text "1960" sorts before "zzz".
  // Where neither can be read, as in the next line, the text decides.
  EXPECT_TRUE(timestamp_newer("1960-01-01T00:00:00Z", "zzz"));
  EXPECT_TRUE(timestamp_newer("ab", "a"));
}

}  // namespace
}  // namespace orvane
