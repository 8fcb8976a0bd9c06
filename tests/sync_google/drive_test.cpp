/*
 * Checks how notes and lunar events travel between computers through one file in the account's
 * Drive. Each test edits or deletes on one computer, runs syncs in a chosen order, and reads the
 * outcome from a database or from the file itself. The computers share a clock and a conflict is
 * settled by the times of the changes, so the order of the writes matters as much as that of the
 * runs.
 */
#include "json/json.h"
#include "sync_google/computer.h"
#include "sync_google/drive_merge.h"

namespace orvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;
using testing::StartsWith;

struct Drive : SyncTest {
  Drive() { pc.options = other.options = {.sync_calendar = false, .sync_lunar_calendar = false, .sync_tasks = false}; }

  std::string file() { return google.held()->an.drive.at(0).content; }
  DriveSyncPayload payload() { return must(json::from_text<DriveSyncPayload>(file())); }

  void write(Computer& computer, const std::string& id, const std::string& content) {
    // Starting from the stored note changes nothing but its content. A new note gets its id as
    // title, which is what refuse_writes matches below.
    StickyNote note = must(computer.db->find_note(id)).value_or(StickyNote{.id = id, .title = id});
    note.content = content;
    computer.save(note);
  }

  Computer other{google, clock};
};

TEST_F(Drive, TheNewerEditWinsTheContentAndEachComputerKeepsItsWindowAndFiles) {
  const Path photo = pc.folder.write("attachments/photo.jpg", "picture");
  pc.save(StickyNote{.id = "n", .pos_x = 5, .is_open = true, .attachments = {{.file_path = path_text(photo)}}});
  pc.save(lunar_event("lunar", "Giỗ"));
  pc.save(solar_event("solar", "Họp"));
  EXPECT_TRUE(pc.sync().drive_uploaded);

  // On the other computer our path names nothing, and a network path must not even be looked at.
  DriveSyncPayload seen_there = payload();
  // On Linux the second path, with its extra slash, would still reach the picture, so only a check
  // of the path's form can drop it.
  for (StickyNote& note : seen_there.notes)
    note.attachments = {{.file_path = "/no/such/file"}, {.file_path = "/" + path_text(photo)}};
  google.held()->an.drive.at(0).content = json::to_text(seen_there);
  EXPECT_EQ(other.sync().drive_notes_merged, 1);
  EXPECT_FALSE(other.note("n").is_open);
  EXPECT_THAT(other.note("n").attachments, IsEmpty());
  EXPECT_THAT(other.titles(), ElementsAre("Giỗ"));

  // The later edit is uploaded first. pc then holds an older one that it never sent, and has to
  // take the newer content yet keep its own position 5, open window and picture.
  write(pc, "n", "older");
  must(other.db->set_note_geometry("n", {900, 900, 300, 300}));
  write(other, "n", "newer");
  other.sync();
  pc.sync();
  const StickyNote note = pc.note("n");
  EXPECT_EQ(std::tie(note.content, note.pos_x, note.is_open), std::tuple("newer", 5, true));
  EXPECT_EQ(note.attachments.size(), 1);
  EXPECT_TRUE(is_file(photo));
  EXPECT_EQ(pc.sync().drive_notes_merged, 0);
}

TEST_F(Drive, ADeletionKeepsItsOwnTimeAndIsForgottenAfterSixtyDays) {
  write(pc, "n", "text");
  pc.sync();
  other.sync();
  must(pc.db->delete_note("n"));
  // Deleting does not move the clock, so this is the very time that the deletion got.
  const std::string deleted_at = clock.timestamp();
  pc.sync();
  // Strikes while the file is being downloaded: the upload of the same run has to include a
  // deletion made after the run began.
  google.on_next("alt=media", meanwhile([&] { must(other.db->delete_note("during the run")); }));
  other.sync();
  EXPECT_FALSE(must(other.db->find_note("n")));
  EXPECT_THAT(payload().deleted, ElementsAre(Key("during the run"), testing::Pair("n", deleted_at)));

  clock.advance_seconds(60 * seconds_per_day + 1);
  pc.sync();
  EXPECT_THAT(payload().deleted, IsEmpty());
}

TEST_F(Drive, AFileThatWasNotMergedIsNotOverwritten) {
  write(other, "n", "theirs");
  other.sync();
  const std::string theirs = file();
  const auto expect_failure = [&](const std::string& text) {
    const GoogleSyncResult result = pc.sync();
    EXPECT_THAT(result.warnings, ElementsAre(StartsWith("Drive Ghi chú: " + text)));
    EXPECT_FALSE(result.drive_uploaded);
    EXPECT_EQ(file(), theirs);
  };
  google.on_next("alt=media", Fate{503});
  expect_failure("Google Drive AppData trả về HTTP 503.");
  google.on_next("alt=media", stand_in::reply_lost);
  expect_failure("Lỗi tải dữ liệu Drive AppData: ");
  google.on_next("alt=media", Fate{.body = R"({"version":"1","updated_at":"","notes":[]})"});
  expect_failure("Dữ liệu Drive AppData không đọc được — hủy ghi đè để bảo vệ ghi chú: missing field `lunar_events`");
  // Comes last because the trigger stays in force, while each on_next above is used up by one run.
  pc.refuse_writes("notes", "n");
  expect_failure("SQLite execute error: ");
}

TEST_F(Drive, AFreshWelcomeNoteBeatsNeitherAnEditNorADeletion) {
  write(pc, "welcome_note", "my own words");
  // This makes the untouched text the later save of the two, so times alone would let it win.
  other.save(other.note("welcome_note"));  // as opening its window does
  for (Computer* computer : {&other, &pc, &other}) computer->sync();
  EXPECT_EQ(pc.note("welcome_note").content, "my own words");
  EXPECT_EQ(other.note("welcome_note").content, "my own words");

  must(pc.db->delete_note("welcome_note"));
  pc.sync();
  clock.advance_seconds(60);
  // Its welcome note is made a minute after the deletion and still must not bring the note back.
  Computer bought_later(google, clock);
  bought_later.sync();
  EXPECT_THAT(payload().notes, IsEmpty());
}

}  // namespace
}  // namespace orvane
