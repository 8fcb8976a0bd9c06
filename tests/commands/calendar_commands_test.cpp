#include <gmock/gmock.h>

#include "app_support/test_app.h"
#include "db/database.h"
#include "recurrence/occurrences.h"

namespace orvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(EventCommands, SaveListMarkAndDelete) {
  TestApp app;
  const auto save = [&](const CalendarEvent& event) {
    return app.call_for<CalendarEvent>("save_event", {{"event", json::to_value(event)}});
  };
  const auto occurrences = [&] {
    return app.call_for<std::vector<EventOccurrence>>("list_occurrences",
                                                      {{"fromDate", "2025-06-01"}, {"toDate", "2025-06-30"}});
  };

  CalendarEvent event = save({.start_date = "2025-06-15", .location = "https://zoom.us/j/1", .meeting_url = "  "});
  EXPECT_EQ(event.meeting_url, "https://zoom.us/j/1");
  event.meeting_url = " phòng 3";
  EXPECT_EQ(save(event), event);
  EXPECT_THAT(app.call_for<std::vector<CalendarEvent>>("list_events"), ElementsAre(event));

  must(app.call("toggle_occurrence_done", {{"eventId", event.id}, {"occurrenceDate", "2025-06-15"}, {"done", true}}));
  EXPECT_THAT(occurrences(), ElementsAre(testing::Field(&EventOccurrence::is_done, true)));
  must(app.call("delete_event", {{"id", event.id}}));
  EXPECT_THAT(occurrences(), IsEmpty());
  EXPECT_EQ(must(app.call_for_text("import_ics_text", {{"icsText", ""}})), "0");
  EXPECT_EQ(app.take_event_names(), std::vector<std::string>(5, "events-changed"));
}

TEST(LunarCommands, AnswerOnlyForTheSupportedYears) {
  TestApp app;
  const auto call = [&](const char* command, int year, std::uint32_t month, std::uint32_t day = 1,
                        bool is_leap = false) {
    return app.call(command, {{"year", year}, {"month", month}, {"day", day}, {"isLeap", is_leap}, {"purpose", ""}});
  };
  EXPECT_EQ(must(call("get_month_lunar_grid", 2024, 2)).size(), 29u);
  EXPECT_EQ(must(call("get_month_lunar_grid", 1799, 2)).size(), 0u);
  EXPECT_EQ(must(call("find_auspicious_days_cmd", 2025, 2)).size(), 12u);
  EXPECT_EQ(must(call("find_auspicious_days_cmd", 2025, UINT32_MAX)).size(), 0u);
  EXPECT_TRUE(call("get_lunar_info", 1800, 1, 1));
  EXPECT_EQ(error_of(call("get_lunar_info", 2023, 2, 29)), "Ngày dương lịch không hợp lệ (hỗ trợ năm 1800–2200).");

  const char* convert = "convert_lunar_to_solar_cmd";
  EXPECT_EQ(json::integer_member(must(call(convert, 2025, 6, 1, true)), "solar_month"), 7);
  EXPECT_EQ(json::integer_member(must(call(convert, 2200, 12, 30)), "solar_year"), 2201);
  EXPECT_EQ(error_of(call(convert, 2025, 1, 31)), "Ngày âm lịch không hợp lệ (hỗ trợ năm 1800–2200).");
  EXPECT_EQ(error_of(call(convert, 2025, 5, 1, true)), "Ngày âm lịch hoặc tháng nhuận không tồn tại trong năm này");
}

TEST(AlarmCommands, ASampleWaitsForThePopupAndCanBeSnoozed) {
  TestApp app;
  must(app.call("trigger_test_alarm"));
  EXPECT_TRUE(app.window("alarm_popup"));
  EXPECT_EQ(must(app.call_for_text("take_pending_alarm")),
            R"({"color":"#a1a1aa","event_id":"test","event_time":"09:00","icon_key":"notification",)"
            R"("location":"Phòng họp trực tuyến","meeting_url":"https://meet.google.com","minutes_remaining":5,)"
            R"("occurrence_date":"2025-06-15","repeat_index":1,"repeat_total":1,)"
            R"("title":"Kiểm tra thông báo Orvane Pro"})");
  EXPECT_EQ(must(app.call_for_text("take_pending_alarm")), "null");

  must(app.call("snooze_alarm", {{"payload", 7}, {"minutes", 10}}));
  EXPECT_EQ(json::to_text(app.app().snoozes.take_due(app.clock.now().seconds + 600)), "[7]");
}

TEST(PickerCommands, TakeWhatWasChosenAndDoNothingWhenCancelled) {
  TestApp app;
  EXPECT_EQ(must(app.call_for_text("pick_attachment_files")), "[]");
  EXPECT_EQ(must(app.call_for_text("pick_and_import_keep_takeout")), "0");
  EXPECT_THAT(app.take_event_names(), IsEmpty());

  const std::string file = path_text(app.folder.write("note.json", R"({"title": "a"})"));
  app.desktop.picked = {file};
  const auto staged = [&](const json::Value& copy) {
    return app.call_for<std::vector<StagedAttachment>>("pick_attachment_files", {{"copyToVault", copy}})
        .at(0)
        .file_path;
  };
  EXPECT_EQ(staged(false), file);
  must(app.call("open_attachment_file", {{"filePath", staged(nullptr)}}));
  EXPECT_THAT(app.desktop.opened, ElementsAre(testing::EndsWith("_note.json")));

  EXPECT_EQ(must(app.call_for_text("pick_and_import_keep_takeout")), "1");
  EXPECT_EQ(must(app.call_for_text("import_google_keep_takeout_json", {{"jsonStr", "7"}})), "0");
  EXPECT_FALSE(app.call("import_google_keep_takeout_json", {{"jsonStr", "{"}}));
  EXPECT_THAT(app.take_event_names(), ElementsAre("notes-changed", "notes-changed"));
}

}  // namespace
}  // namespace orvane
