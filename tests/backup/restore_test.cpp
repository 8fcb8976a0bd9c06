#include <gmock/gmock.h>

#include "app_support/test_app.h"
#include "backup/full_backup.h"
#include "settings/settings.h"
#include "support/sample_records.h"

namespace orvane {
namespace {

using namespace testing;

struct BackupCommands : Test {
  BackupCommands() { app.take_broadcasts(); }
  std::string restore_text(const std::string& text) {
    const auto answer = app.call("restore_backup_json", {{"jsonStr", text}});
    return answer ? answer->get<std::string>() : "error: " + answer.error();
  }
  std::string restore(const FullBackupPayload& backup) { return restore_text(json::to_text(backup)); }
  json::Value snapshot_count() { return must(app.call("get_local_backup_status"))["snapshot_count"]; }

  TestApp app;
  Database& db = app.db();
};

TEST_F(BackupCommands, AnExportRestoredElsewhereExportsTheSame) {
  TestApp source;
  must(source.db().save_event(sample_event()));
  must(source.db().save_note(sample_note()));
  must(source.db().save_countdown(sample_countdown()));
  must(source.db().save_holiday({.name = "Hội làng", .is_custom = true}));
  must(source.db().save_quotation({.content = "Của tôi", .is_custom = true}));
  must(source.db().save_contact_group({"family", "Gia đình"}));
  must(source.db().save_contact({"", "Lan", "lan@example.vn", "0901", "family"}));
  must(source.db().set_widget_geometry("weather", {1, 2, 300, 400}));
  must(store_settings(source.db(), {{"theme_preset", "pearl"}}));
  const auto document = source.call_for<std::string>("export_backup_json");
  EXPECT_THAT(document,
              StartsWith("{\n  \"version\": \"2.4.6\",\n  \"exported_at\": \"2025-06-15T09:00:00+07:00\",\n"));
  EXPECT_THAT(document, AllOf(HasSubstr("Hội làng"), HasSubstr("Của tôi"), Not(HasSubstr("seed_"))));

  EXPECT_EQ(restore_text(document), "Đã khôi phục thành công 1 sự kiện và 2 ghi chú.");
  EXPECT_EQ(app.call_for<std::string>("export_backup_json"), document);
  EXPECT_THAT(app.take_event_names(),
              ElementsAre("events-changed", "notes-changed", "countdowns-changed", "holidays-changed",
                          "quotations-changed", "widgets-changed", "settings-changed"));
  EXPECT_EQ(snapshot_count(), 1);
}

TEST_F(BackupCommands, AWrongFileChangesNothingAndCostsNoSnapshot) {
  json::Value document = json::to_value(FullBackupPayload{.events = {sample_event()}});
  document.erase("holidays");
  EXPECT_THAT(restore_text(json::to_text(document)),
              StartsWith("error: Tệp sao lưu không hợp lệ: missing field `holidays` at line 1"));
  EXPECT_EQ(restore_text(std::string(50 * 1024 * 1024 + 1, ' ')), "error: Tệp sao lưu JSON vượt quá giới hạn 50 MB.");
  EXPECT_THAT(must(db.list_events()), IsEmpty());
  EXPECT_THAT(app.take_event_names(), IsEmpty());
  EXPECT_EQ(snapshot_count(), 0);

  document["holidays"] = json::Value::array();
  for (const char* newer : {"contact_groups", "contacts", "widget_configs"}) document.erase(newer);
  EXPECT_EQ(restore_text(json::to_text(document)), "Đã khôi phục thành công 1 sự kiện và 0 ghi chú.");
}

TEST_F(BackupCommands, AFailedWriteIsTheAnswerAndTheRestIsRestored) {
  const CalendarEvent bad{.id = "bad", .attachments = {{"twice"}, {"twice"}}};
  EXPECT_EQ(restore({.events = {bad, sample_event()}, .notes = {sample_note()}}),
            "error: SQLite execute error: UNIQUE constraint failed: event_attachments.id");
  EXPECT_THAT(must(db.list_events()), ElementsAre(Field(&CalendarEvent::id, "e1")));
  EXPECT_TRUE(must(db.find_note("n1")));
  EXPECT_THAT(app.take_event_names(), Contains("events-changed"));
}

TEST_F(BackupCommands, ARestoreDeletesNoFileAndCallsOffADeletionAtGoogle) {
  const Path file = app.folder.write("data/attachments/new.txt", "abc");
  must(db.save_note({.id = "n1", .attachments = {{.file_path = path_text(file)}}}));
  must(db.save_event(sample_event()));
  must(db.delete_event("e1"));

  restore({.events = {sample_event()}, .notes = {sample_note()}});
  must(db.delete_note("another"));
  EXPECT_TRUE(is_file(file));
  EXPECT_THAT(must(db.list_event_tombstones()), IsEmpty());
}

TEST_F(BackupCommands, UnsafeSettingsAreNotRestored) {
  restore({.settings_json = R"({"backup_folder":"\\\\host\\share","wallpaper_folder":"a/../b","kept":1,
                               "update_manifest_url":"https://evil.example/m.json","google_client_secret":"theirs"})"});
  for (const char* no_settings : {"", "{}", "[1]", "{"}) restore({.settings_json = no_settings});
  EXPECT_EQ(must(db.kv_get("app_settings")), R"({"kept":1})");
}

TEST_F(BackupCommands, TheClientSecretNeverLeavesAndStaysWithItsClientId) {
  must(store_settings(db, {{"google_client_id", "mine"}, {"google_client_secret", "top secret"}}));
  const auto document = app.call_for<std::string>("export_backup_json");
  EXPECT_EQ(must(read_full_backup_payload(document)).settings_json,
            R"({"google_client_id":"mine","google_client_secret":""})");

  restore_text(document);
  EXPECT_EQ(google_client_secret(load_settings(db)), "top secret");
  EXPECT_EQ(app.take_broadcasts().back().payload["google_client_secret"], "top secret");
  restore({.settings_json = R"({"google_client_id":"other"})"});
  EXPECT_EQ(google_client_secret(load_settings(db)), "");
}

TEST_F(BackupCommands, OnlyAFolderIsOpened) {
  must(store_settings(db, {{"backup_folder", path_text(app.folder.write("program.exe", ""))}}));
  EXPECT_EQ(error_of(app.call("open_local_backup_folder")), "Đường dẫn thư mục sao lưu không hợp lệ.");

  const std::string folder = path_text(app.folder / "new/folder");
  must(store_settings(db, {{"backup_folder", folder}}));
  EXPECT_EQ(app.call_for<std::string>("open_local_backup_folder"), folder);
  EXPECT_THAT(app.desktop.opened, ElementsAre(folder));
}

}  // namespace
}  // namespace orvane
