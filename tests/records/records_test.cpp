/*
 * Fixes the JSON text of events and notes by writing sample records, comparing the text exactly
 * and reading it back. It also takes members out one at a time to see which a reader can do
 * without, and checks how attachment names are made fit for Windows. Renaming or reordering a
 * member of an event or note shows up here.
 */
#include <gtest/gtest.h>

#include "json/json.h"
#include "records/widget_config.h"
#include "support/results.h"
#include "support/sample_records.h"

namespace orvane {
namespace {

// Backups and the Drive file of other installations hold these forms.
TEST(Records, EventsAndNotesKeepTheirJsonForms) {
  // Compared as text, so the order of members counts as well. Unusual values must pass unchanged:
  // month 13, a negative duration, 4294967295 as the largest unsigned 32-bit number, and a file
  // size of 5000000000, which needs 64 bits.
  constexpr auto event =
      R"({"id":"e1","title":"Giỗ ông","description":"Cúng trưa","calendar_type":"lunar","recurrence_type":"yearly",)"
      R"("leap_rule":"on_leap","start_date":"2020-04-15","end_date":"2090-04-15","event_time":"11:30",)"
      R"("duration_minutes":-30,"is_all_day":true,"months":[1,13],"weekdays":[2],"month_days":[30,31],)"
      R"("date_minus":4294967295,"recurring_limit":7,"rrule":"FREQ=YEARLY","alert_enabled":false,"alert_mode":"after",)"
      R"("alert_value":2,"alert_unit":"day","repeat_notify_count":3,"repeat_notify_interval":10,"icon_key":"altar",)"
      R"("color":"#c69a9a","location":"Nhà thờ họ","meeting_url":"https://meet.example/x","timezone":"Asia/Tokyo",)"
      R"("email_list":"a@example.vn","mobile_list":"0901","is_locked":true,"google_event_id":"g1",)"
      R"("google_calendar_id":"family","attachments":[)"
      R"({"id":"a2","event_id":"e1","file_name":"văn khấn.txt","file_path":"/files/b","file_size":5000000000},)"
      R"({"id":"a1","event_id":"e1","file_name":"ảnh.jpg","file_path":"/files/a","file_size":-1}],)"
      R"("created_at":"2024-01-01T00:00:00+07:00","updated_at":"2024-02-02T00:00:00+07:00"})";
  EXPECT_EQ(json::to_text(sample_event()), event);
  EXPECT_EQ(must(json::from_text<CalendarEvent>(event)), sample_event());

  constexpr auto note =
      R"({"id":"n1","title":"Đi chợ","content":"rau\u0000muống","tags":["nhà","\"gấp\""],"font_family":"Lora",)"
      R"("font_size":15,"fore_color":"#111111","back_color":"#222222","opacity":0.35,"pos_x":-5000,"pos_y":20,)"
      R"("width":300,"height":400,"is_open":true,"is_pinned_top":false,"is_locked":true,"zoom":125,)"
      R"("sort_order":9000000000,"attachments":[)"
      R"({"id":"b1","note_id":"n1","file_name":"đơn.pdf","file_path":"/files/c","file_size":12}],)"
      R"("updated_at":"2024-03-03T00:00:00+07:00"})";
  EXPECT_EQ(json::to_text(sample_note()), note);
  EXPECT_EQ(must(json::from_text<StickyNote>(note)), sample_note());
}

template <typename Record>
void expect_only_attachments_optional(const Record& record) {
  const json::Value whole = json::to_value(record);
  for (const auto& member : whole.items()) {
    // A fresh copy each turn, so exactly one member is missing and the error must name it.
    json::Value lacking = whole;
    lacking.erase(member.key());
    EXPECT_EQ(error_of(json::from_value<Record>(lacking)),
              member.key() == "attachments" ? "(no error)" : "missing field `" + member.key() + "`");
  }
}

TEST(Records, OnlyAttachmentsMayBeLeftOut) {
  expect_only_attachments_optional(sample_event());
  expect_only_attachments_optional(sample_note());
  expect_only_attachments_optional(sample_countdown());
  expect_only_attachments_optional(WidgetConfig());
}

TEST(Records, FileNamesLoseOnlyWhatWindowsForbids) {
  // Nine forbidden characters become nine underscores; the spaces, accents and final dot stay.
  EXPECT_EQ(sanitize_attachment_file_name(R"(a"*/:<>?\|b Giỗ ông.txt.)"), "a_________b Giỗ ông.txt.");
}

}  // namespace
}  // namespace orvane
