/*
 * Exercises export, restore and the choice of a backup file through the application's commands,
 * and checks the records, the broadcasts and the snapshots that each leaves. Tests that need a
 * document from elsewhere take it from a second TestApp with its own data folder and feed it to
 * the one under test. Answers and errors become one string, with "error: " before an error.
 * Refused documents are expected to cost neither a change nor a snapshot, while a single record
 * that cannot be written costs only itself.
 */
#include <gmock/gmock.h>

#include "app_support/test_app.h"
#include "backup/full_backup.h"
#include "backup/restore.h"
#include "db/snapshots.h"
#include "db/start_notice.h"
#include "settings/settings.h"
#include "support/sample_records.h"

namespace orvane {
namespace {

using namespace testing;

struct BackupCommands : Test {
  // Throws away what the setup broadcast, so that a test sees only the events of its own commands.
  BackupCommands() { app.take_broadcasts(); }
  std::string restore_text(const std::string& text) {
    const auto answer = app.call("restore_backup_json", {{"jsonStr", text}});
    return answer ? answer->get<std::string>() : "error: " + answer.error();
  }
  std::string restore(const FullBackupPayload& backup) { return restore_text(json::to_text(backup)); }
  std::string restore_file(const Path& file) {
    const auto answer = app.call("restore_backup_file", {{"path", path_text(file)}});
    return answer ? answer->get<std::string>() : "error: " + answer.error();
  }
  // Asks the application for the folder instead of building the path, so it follows the setting.
  Path backup_folder() {
    return path_from_text(must(app.call("get_local_backup_status"))["backup_dir"].get<std::string>());
  }
  json::Value snapshot_count() { return must(app.call("get_local_backup_status"))["snapshot_count"]; }

  TestApp app;
  // Bound from `app`, so it has to be declared after it.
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
  // Records that the program seeds itself stay out; only the user's own holidays and quotations
  // are exported.
  EXPECT_THAT(document, AllOf(HasSubstr("Hội làng"), HasSubstr("Của tôi"), Not(HasSubstr("seed_"))));

  // Two notes although one was saved: a new data folder already holds one of its own.
  EXPECT_EQ(restore_text(document), "Đã khôi phục thành công 1 sự kiện và 2 ghi chú.");
  // The texts can be equal to the last character, "exported_at" included, because both fake clocks
  // stand at the same time.
  EXPECT_EQ(app.call_for<std::string>("export_backup_json"), document);
  EXPECT_THAT(app.take_event_names(),
              ElementsAre("events-changed", "notes-changed", "countdowns-changed", "holidays-changed",
                          "quotations-changed", "widgets-changed", "settings-changed"));
  // A restore that goes ahead leaves one snapshot, unlike the refused ones in the next test.
  EXPECT_EQ(snapshot_count(), 1);
}

TEST_F(BackupCommands, AWrongFileChangesNothingAndCostsNoSnapshot) {
  json::Value document = json::to_value(FullBackupPayload{.events = {sample_event()}});
  document.erase("holidays");
  EXPECT_THAT(restore_text(json::to_text(document)),
              StartsWith("error: Tệp sao lưu không hợp lệ: missing field `holidays` at line 1"));
  // One byte over 50 MiB, all blanks. The answer is about the missing value and not about the
  // size, so text of this length is still read.
  EXPECT_THAT(restore_text(std::string(50 * 1024 * 1024 + 1, ' ')),
              StartsWith("error: Tệp sao lưu không hợp lệ: EOF while parsing a value"));
  EXPECT_THAT(must(db.list_events()), IsEmpty());
  EXPECT_THAT(app.take_event_names(), IsEmpty());
  EXPECT_EQ(snapshot_count(), 0);

  document["holidays"] = json::Value::array();
  // Documents without these three fields are still accepted, while a missing "holidays" is an
  // error.
  for (const char* newer : {"contact_groups", "contacts", "widget_configs"}) document.erase(newer);
  EXPECT_EQ(restore_text(json::to_text(document)), "Đã khôi phục thành công 1 sự kiện và 0 ghi chú.");
}

// A file as long as the bound, without writing it.
Path sparse_file(const Path& file, std::uint64_t size) {
  must(write_file_atomically(file, ""));
  // Growing a file this way fills it with zeros, so it has the size but no readable document.
  std::filesystem::resize_file(file, size);
  return file;
}

// Past the line that restores once drew: the largest note that the program takes, and a calendar around it.
TEST_F(BackupCommands, TheDocumentsThatTheProgramWritesAreRestoredFromTheirFiles) {
  TestApp source;
  const std::string long_text(51 * 1024 * 1024, 'a');
  // The last letter takes several bytes in UTF-8, so a text that was cut or split wrongly at its
  // end would show.
  must(source.db().save_note({.id = "dai", .content = long_text + "ắ"}));
  for (int day = 1; day <= 28; ++day) {
    must(source.db().save_event(
        {.id = fmt::format("e{}", day), .title = "Giỗ", .start_date = fmt::format("2025-02-{:02}", day)}));
  }
  const Path written = path_from_text(must(source.call("run_local_backup_now"))["backup_dir"].get<std::string>()) /
                       path_from_text(latest_document_name);
  // A shorter document would pass without testing anything, so the test stops here.
  ASSERT_GT(must(size_of_file(written)), 50u * 1024 * 1024);
  // The backup file and the export command give the same text, since the clock does not move
  // between them.
  EXPECT_EQ(must(read_file(written)), source.call_for<std::string>("export_backup_json"));

  // The picker opens where the backups are, once there are any.
  app.desktop.picked = {path_text(written)};
  EXPECT_EQ(must(app.call("pick_backup_file")), path_text(written));
  // This application has no backup yet, so the picker is given no folder. After the backup below
  // it is given the backup folder.
  EXPECT_EQ(app.desktop.backup_picker_folder, Path());
  must(app.call("run_local_backup_now"));
  must(app.call("pick_backup_file"));
  EXPECT_EQ(app.desktop.backup_picker_folder, backup_folder());
  app.desktop.picked = {};
  // Nothing picked is answered with null, not with an error.
  EXPECT_EQ(must(app.call("pick_backup_file")), nullptr);

  EXPECT_EQ(restore_file(written), "Đã khôi phục thành công 28 sự kiện và 2 ghi chú.");
  EXPECT_EQ(must(db.find_note("dai"))->content, long_text + "ắ");
  EXPECT_EQ(must(db.list_events()).size(), 28u);
  EXPECT_THAT(app.take_event_names(), Contains("notes-changed"));
  // The note is deleted first, so that finding it again proves that restoring from text brought it
  // back too.
  must(db.delete_note("dai"));
  EXPECT_EQ(restore_text(must(read_file(written))), "Đã khôi phục thành công 28 sự kiện và 2 ghi chú.");
  EXPECT_TRUE(must(db.find_note("dai")));
}

TEST_F(BackupCommands, AFileThatARestoreDoesNotTakeChangesNothing) {
  must(db.save_event(sample_event()));
  // The event has the id of the one already saved, so a restore that got as far as writing it
  // would change the title.
  const FullBackupPayload changed{.events = {{.id = "e1", .title = "Đổi"}},
                                  .holidays = {{.name = "Mới", .is_custom = true}}};
  json::Value broken = json::to_value(changed);
  broken["holidays"][0]["name"] = 5;  // after the events, which a restore writes as it reads them
  const std::pair<Path, std::string> cases[] = {
      {sparse_file(app.folder / "dài.json", largest_restorable_document + 1),
       "error: Tệp sao lưu JSON vượt quá giới hạn 256 MB."},
      {app.folder.write("hỏng.json", json::to_text(broken)),
       "error: Tệp sao lưu không hợp lệ: invalid type: integer `5`, expected a string at line 1"},
      {app.folder / "không có.json", "error: Không thể đọc tệp sao lưu: "},
      {app.folder.path(), "error: Không thể đọc tệp sao lưu: "},
  };
  for (const auto& [file, error] : cases) EXPECT_THAT(restore_file(file), StartsWith(error)) << path_text(file);
  // All four were refused before the snapshot that a restore makes.
  EXPECT_EQ(snapshot_count(), 0);
  EXPECT_THAT(app.take_event_names(), IsEmpty());

  // Also without the reading that goes first.
  EXPECT_FALSE(restore_backup_document(db, json::to_text(broken)));
  EXPECT_EQ(must(db.list_events()).at(0).title, sample_event().title);
  EXPECT_EQ(must(restore_backup_document(db, json::to_text(changed))),
            "Đã khôi phục thành công 1 sự kiện và 0 ghi chú.");
  EXPECT_EQ(must(db.list_events()).at(0).title, "Đổi");
}

// The bound is far above any real calendar, so a document past it is only pretended.
TEST_F(BackupCommands, ADocumentPastTheBoundSaysSoWhereItIsWritten) {
  EXPECT_TRUE(check_restorable_size(largest_restorable_document));
  EXPECT_FALSE(check_restorable_size(largest_restorable_document + 1));
  const std::string warning =
      "Tệp sao lưu JSON nặng 257 MB, vượt quá giới hạn 256 MB, nên không thể khôi phục từ tệp này.";
  EXPECT_EQ(must(app.call("backup_size_warning", {{"bytes", largest_restorable_document}})), nullptr);
  // The size is rounded up: 256 MB and one byte are called 257 MB, so the message never says that
  // 256 exceeds 256.
  EXPECT_EQ(must(app.call("backup_size_warning", {{"bytes", largest_restorable_document + 1}})), warning);

  EXPECT_EQ(must(app.call("run_local_backup_now"))["latest_document_warning"], "");
  // Only the size of the file in the backup folder is changed. The status has to notice it by
  // itself, without another backup.
  sparse_file(backup_folder() / path_from_text(latest_document_name), largest_restorable_document + 1);
  EXPECT_EQ(must(app.call("get_local_backup_status"))["latest_document_warning"], warning);
}

TEST_F(BackupCommands, AFailedWriteIsTheAnswerAndTheRestIsRestored) {
  // Two attachments with the same id break the unique key, so this event fails while it is being
  // written and not while it is being read.
  const CalendarEvent bad{.id = "bad", .attachments = {{"twice"}, {"twice"}}};
  EXPECT_EQ(restore({.events = {bad, sample_event()}, .notes = {sample_note()}}),
            "error: SQLite execute error: UNIQUE constraint failed: event_attachments.id");
  // The failed event is gone as a whole, not left behind without its attachments.
  EXPECT_THAT(must(db.list_events()), ElementsAre(Field(&CalendarEvent::id, "e1")));
  EXPECT_TRUE(must(db.find_note("n1")));
  // The windows are told even though the answer is an error, because other records did change.
  EXPECT_THAT(app.take_event_names(), Contains("events-changed"));
}

TEST_F(BackupCommands, ARestoreDeletesNoFileAndCallsOffADeletionAtGoogle) {
  const Path file = app.folder.write("data/attachments/new.txt", "abc");
  must(db.save_note({.id = "n1", .attachments = {{.file_path = path_text(file)}}}));
  must(db.save_event(sample_event()));
  must(db.delete_event("e1"));

  // The restored note replaces "n1", which was the one that held the file.
  restore({.events = {sample_event()}, .notes = {sample_note()}});
  // Deleting some other note afterwards must not take the file along either.
  must(db.delete_note("another"));
  EXPECT_TRUE(is_file(file));
  // The event is back, so no tombstone may remain that would still have it deleted at Google.
  EXPECT_THAT(must(db.list_event_tombstones()), IsEmpty());
}

TEST_F(BackupCommands, UnsafeSettingsAreNotRestored) {
  restore({.settings_json = R"({"backup_folder":"\\\\host\\share","wallpaper_folder":"a/../b","kept":1,
                               "update_manifest_url":"https://evil.example/m.json","google_client_secret":"theirs"})"});
  // Settings without any usable entry leave the stored ones as they are, so "kept" is still there
  // at the end.
  for (const char* no_settings : {"", "{}", "[1]", "{"}) restore({.settings_json = no_settings});
  EXPECT_EQ(must(db.kv_get("app_settings")), R"({"kept":1})");
}

TEST_F(BackupCommands, TheClientSecretNeverLeavesAndStaysWithItsClientId) {
  must(store_settings(db, {{"google_client_id", "mine"}, {"google_client_secret", "top secret"}}));
  const auto document = app.call_for<std::string>("export_backup_json");
  // The key stays in the export with an empty value, and the secret itself is left out.
  EXPECT_EQ(must(read_full_backup_payload(document)).settings_json,
            R"({"google_client_id":"mine","google_client_secret":""})");

  restore_text(document);
  // The document carries the same client id, "mine", so the stored secret is kept instead of being
  // overwritten with the empty one.
  EXPECT_EQ(google_client_secret(load_settings(db)), "top secret");
  EXPECT_EQ(app.take_broadcasts().back().payload["google_client_secret"], "top secret");
  // Another client id comes without its secret, and the stored one belongs to "mine", so it is
  // dropped.
  restore({.settings_json = R"({"google_client_id":"other"})"});
  EXPECT_EQ(google_client_secret(load_settings(db)), "");
}

TEST_F(BackupCommands, OnlyAFolderIsOpened) {
  // Opening a path that names a file would start the program, so the command has to refuse it.
  must(store_settings(db, {{"backup_folder", path_text(app.folder.write("program.exe", ""))}}));
  EXPECT_EQ(error_of(app.call("open_local_backup_folder")), "Đường dẫn thư mục sao lưu không hợp lệ.");

  // This folder does not exist when the command is called, and it is opened all the same.
  const std::string folder = path_text(app.folder / "new/folder");
  must(store_settings(db, {{"backup_folder", folder}}));
  EXPECT_EQ(app.call_for<std::string>("open_local_backup_folder"), folder);
  EXPECT_THAT(app.desktop.opened, ElementsAre(folder));
}

// A start on a lost database beside the last backup: the notice brings the kept document back itself.
TEST(RestoreFromTheStartNotice, TakesTheKeptDocumentThatTheNoticeNamesAndSaysWhatItRestored) {
  TestApp source;
  must(source.db().save_event({.id = "gio", .title = "Giỗ ông", .start_date = "2025-07-15"}));
  must(source.db().save_event({.id = "cuoi", .title = "Cưới Lan", .start_date = "2025-09-02"}));
  const Path written = path_from_text(must(source.call("run_local_backup_now"))["backup_dir"].get<std::string>());
  const std::string document = must(read_file(written / path_from_text(latest_document_name)));
  // An empty database beside a good backup, as the start would find them after a loss. The setup
  // sets the backup aside and names the copy in its notice.
  TestApp app([&](TestApp& before) {
    before.folder.write("data/orvane.db", "");
    before.folder.write("data/auto_backups/Orvane_Latest_Backup.json", document);
    before.folder.write("data/auto_backups/Orvane_Latest.ics", "BEGIN:VCALENDAR");
  });
  app.take_broadcasts();
  const Path kept = app.data_dir() / "auto_backups" / "Orvane_Latest_Backup.truoc-20250615_090000.json";
  const auto notices = app.call_for<std::vector<StartNotice>>("get_start_notices");
  ASSERT_THAT(notices, ElementsAre(Field(&StartNotice::kept_backup, path_text(kept))));
  // Nothing comes back by itself: the calendar stays empty until the notice's own command is
  // called.
  EXPECT_THAT(must(app.db().list_events()), IsEmpty());

  // There is one notice, at index 0, so index 1 names none. It gets the same answer as a notice
  // without a document.
  EXPECT_EQ(error_of(app.call("restore_start_notice_backup", {{"index", 1}})),
            "Thông báo này không kèm tệp sao lưu nào để khôi phục.");
  const std::string restored = "Đã khôi phục thành công 2 sự kiện và 1 ghi chú.";
  EXPECT_EQ(app.call_for<std::string>("restore_start_notice_backup", {{"index", 0}}), restored);
  EXPECT_THAT(must(app.db().list_events()),
              ElementsAre(Field(&CalendarEvent::title, "Giỗ ông"), Field(&CalendarEvent::title, "Cưới Lan")));
  EXPECT_THAT(app.take_event_names(), AllOf(Contains("events-changed"), Contains("notes-changed")));
  // The notice stays until it is read, and tells what came back.
  auto told = notices[0];
  // Only `restored` may differ from the notice read before.
  told.restored = restored;
  EXPECT_THAT(app.call_for<std::vector<StartNotice>>("get_start_notices"), ElementsAre(told));
  // The kept document outlives the restore, so it can be used again.
  EXPECT_TRUE(is_file(kept));

  must(app.call("dismiss_start_notices"));
  EXPECT_EQ(error_of(app.call("restore_start_notice_backup", {{"index", 0}})),
            "Thông báo này không kèm tệp sao lưu nào để khôi phục.");
}

// Without a kept document there is nothing to restore; a kept one that does not read says why, as the data page does.
TEST(RestoreFromTheStartNotice, RestoresNothingWithoutAReadableKeptDocument) {
  // A null entry means that the file is not written at all. The cases are a calendar alone, two
  // files without content, and a document that lacks its version.
  const struct {
    const char* document;
    const char* calendar;
    const char* error;
  } cases[] = {
      {nullptr, "BEGIN:VCALENDAR", "Thông báo này không kèm tệp sao lưu nào để khôi phục."},
      {"", "", "Thông báo này không kèm tệp sao lưu nào để khôi phục."},
      {R"({"events":[]})", nullptr, "Tệp sao lưu không hợp lệ: missing field `version`"},
  };
  for (const auto& [document, calendar, error] : cases) {
    TestApp app([&](TestApp& before) {
      before.folder.write("data/orvane.db", "");
      if (document) before.folder.write("data/auto_backups/Orvane_Latest_Backup.json", document);
      if (calendar) before.folder.write("data/auto_backups/Orvane_Latest.ics", calendar);
    });
    app.take_broadcasts();
    const auto before = app.call_for<std::vector<StartNotice>>("get_start_notices");
    ASSERT_THAT(before, SizeIs(1));
    EXPECT_THAT(error_of(app.call("restore_start_notice_backup", {{"index", 0}})), StartsWith(error)) << error;
    // After a failure the notice is exactly the same, with nothing noted as restored, so the user
    // can still read it.
    EXPECT_EQ(app.call_for<std::vector<StartNotice>>("get_start_notices"), before);
    EXPECT_THAT(app.take_event_names(), IsEmpty());
    // None of these got as far as the snapshot that goes with a restore.
    EXPECT_EQ(must(app.call("get_local_backup_status"))["snapshot_count"], 0);
  }
}

}  // namespace
}  // namespace orvane
