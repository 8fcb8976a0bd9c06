/*
 * Imports Google Keep notes from JSON text or from files and checks the sticky notes that end up
 * in the database. Both ways share the size limit, and an unusable entry or file is skipped alone.
 * Errors surface for a bad text, or when the database refuses every note.
 */
#include <gmock/gmock.h>

#include "app_support/run_sql.h"
#include "importer/import_limit.h"
#include "importer/keep_import.h"
#include "json/json.h"

namespace orvane {
namespace {

struct KeepImport : testing::Test, TestApp {
  // The tests count all rows, so notes that the application starts with have to go first.
  KeepImport() { run_sql(*this, "DELETE FROM notes"); }
};

TEST_F(KeepImport, TurnsKeepNotesIntoStickyNotes) {
  const std::string takeout = R"([
    {"title": " Đi chợ ", "textContent": "Sáng mai\n", "color": "YELLOW", "isPinned": true, "isArchived": true,
     "listContent": [{"text": "Rau", "isChecked": true}, {"text": " "}, 3, {"text": " Cá ", "isChecked": "yes"}],
     "labels": [{"name": " việc nhà "}, {"name": ""}, {"name": "KEEP"}], "userEditedTimestampUsec": 1700000000123456},
    {"title": 5, "textContent": "ố123456789ố123456789ố123456789ố123456789ố123456789\nmore", "color": "yellow",
     "userEditedTimestampUsec": 1.5},
    {"title": "gone", "isTrashed": true}, {"title": " "}, 7])";
  // Two of five entries count: the trashed one, the blank one and the bare number are skipped.
  EXPECT_EQ(must(import_keep_takeout_json(db(), takeout, clock)), 2u);

  const auto notes = must(db().list_notes());
  ASSERT_EQ(notes.size(), 2u);
  // The id is taken from the result because it is not known beforehand. 1700000000123456
  // microseconds become 1700000000 seconds, and "yes" is not the boolean true, so its item stays
  // unticked.
  EXPECT_EQ(json::to_text(notes[1]), json::to_text(StickyNote{
                                         .id = notes[1].id,
                                         .title = "Đi chợ",
                                         .content = "Sáng mai\n- [x] Rau\n- [ ] Cá",
                                         .tags = {"việc_nhà", "KEEP"},
                                         .fore_color = "#fef3c7",
                                         .back_color = "#422006",
                                         .pos_y = 160,
                                         .width = 330,
                                         .is_pinned_top = true,
                                         .sort_order = 1'700'000'000,
                                         .updated_at = clock.timestamp(),
                                     }));
  // A title that is not a string gives way to the first line of the text, cut to 48 characters,
  // not bytes: four groups of ten and eight more.
  EXPECT_EQ(notes[0].title, "ố123456789ố123456789ố123456789ố123456789ố1234567");
  EXPECT_THAT(notes[0].tags, testing::ElementsAre("keep"));
  EXPECT_EQ(notes[0].back_color, "#0f172a");
  EXPECT_EQ(notes[0].sort_order, clock.now().seconds);
}

TEST_F(KeepImport, RefusesABadTextAndSkipsABadFile) {
  const std::string note = R"({"title": "a"})";
  // Exactly one byte over the limit. Trailing spaces keep the JSON valid, so only its size can be
  // the reason for refusal.
  const std::string oversized = note + std::string(most_import_bytes + 1 - note.size(), ' ');
  EXPECT_EQ(error_of(import_keep_takeout_json(db(), oversized, clock)), "Tệp JSON vượt quá giới hạn 25 MB.");
  EXPECT_THAT(error_of(import_keep_takeout_json(db(), "[" + note, clock)),
              testing::StartsWith("Tệp JSON Google Keep không hợp lệ: "));

  const TempDir folder;
  const auto file = [&](const char* name, std::string_view bytes) { return path_text(folder.write(name, bytes)); };
  const std::string good = file("ghi chú.json", note);
  // The good file is listed twice and gives two notes; each of the four between them fails for a
  // reason of its own.
  const std::vector paths{good,
                          good + ".missing",
                          file("page.html", "<html>"),
                          file("latin.json", "{\"title\": \"\xE9\"}"),
                          file("huge.json", oversized),
                          good};
  EXPECT_EQ(must(import_keep_takeout_files(db(), paths, clock)), 2u);

  run_sql(*this, "CREATE TRIGGER full BEFORE INSERT ON notes BEGIN SELECT RAISE(ABORT, 'no room'); END");
  EXPECT_EQ(error_of(import_keep_takeout_files(db(), paths, clock)), "SQLite execute error: no room");
  // Still the two notes from before the trigger, so the failed import added none.
  EXPECT_EQ(must(db().list_notes()).size(), 2u);
}

}  // namespace
}  // namespace orvane
