/*
 * Checks how a database stages attached files, as links or as its own copies, and when it removes
 * those copies. The tests stage a file from outside the data folder, save its path in an event or
 * note, then delete or rewrite that record and look at the disk. A copy has to outlive each record
 * that still names it, and an uncommitted deletion.
 */
#include <gmock/gmock.h>

#include "platform/file_system.h"
#include "support/test_database.h"

namespace orvane {
namespace {

using namespace testing;

struct AttachmentFiles : Test, TestDatabase {
  std::string outside(std::string_view name) { return path_text(elsewhere.write(name, "abc")); }
  std::string staged_copy() { return must(db.stage_attachments({outside("a.txt")}, true)).at(0).file_path; }
  // The id is fixed, so attaching again rewrites the same event instead of adding a second owner.
  void attach(const std::string& path) { must(db.save_event({.id = "e", .attachments = {{.file_path = path}}})); }
  static bool exists(const std::string& path) { return path_exists(path_from_text(path)); }

  TempDir elsewhere;
};

TEST_F(AttachmentFiles, LinkingTakesOnlySafePathsOfFiles) {
  const std::string file = outside("văn khấn.txt");
  // Outer spaces are trimmed from the first path. The doubled slash, the ":s" suffix, the folder
  // and the empty path are dropped without failing the call.
  const auto staged =
      must(db.stage_attachments({" " + file + " ", "/" + file, file + ":s", path_text(elsewhere.path()), ""}, false));
  EXPECT_THAT(staged, ElementsAre(FieldsAre(SizeIs(36), "", "văn khấn.txt", file, 3)));
  EXPECT_FALSE(path_exists(db.attachments_dir()));
}

TEST_F(AttachmentFiles, CopiesGetNamesOfTheirOwnAndAreNotCopiedAgain) {
  const std::string file = outside("văn khấn.txt");
  const auto staged = must(db.stage_attachments({file, file}, true));
  const Path copy = path_from_text(staged.at(0).file_path);
  // The eight bytes before the underscore are skipped, as they are not predictable here.
  EXPECT_EQ(path_text(copy.filename()).substr(8), "_văn khấn.txt");
  EXPECT_EQ(must(read_file(copy)), "abc");
  EXPECT_EQ(must(db.stage_attachments({path_text(copy)}, true)).at(0).file_path, path_text(copy));
  EXPECT_THAT(list_folder(db.attachments_dir()), SizeIs(2));
}

TEST_F(AttachmentFiles, ATooLargeFileRefusesTheWholeChoice) {
  const std::string large = outside("phim.mp4");
  // One byte over the limit of 104857600.
  std::filesystem::resize_file(path_from_text(large), 100 * 1024 * 1024 + 1);
  EXPECT_THAT(error_of(db.stage_attachments({outside("a.txt"), large}, true)),
              StartsWith("Tệp 'phim.mp4' vượt quá giới hạn 100 MB"));
  // a.txt was within the limit and came first, yet no copy of it may remain.
  EXPECT_THAT(list_folder(db.attachments_dir()), IsEmpty());
  EXPECT_THAT(must(db.stage_attachments({large}, false)), SizeIs(1));
}

TEST_F(AttachmentFiles, ACopyGoesWithItsLastOwner) {
  const std::string copy = staged_copy();
  attach(copy);
  attach(copy);
  must(db.save_note({.id = "n", .attachments = {{.file_path = copy}}}));
  must(db.delete_event("e"));
  EXPECT_TRUE(exists(copy));
  EXPECT_TRUE(db.is_known_attachment_path(copy));
  must(db.save_note({.id = "n"}));
  EXPECT_FALSE(exists(copy));
  EXPECT_FALSE(db.is_known_attachment_path(copy));
}

TEST_F(AttachmentFiles, NothingGoesBeforeTheCommit) {
  const std::string copy = staged_copy();
  attach(copy);
  // A removed file cannot be rolled back, so removal has to wait for the commit.
  ignore(db.transaction([&]() -> Result<void> {
    TRY(db.delete_event("e"));
    return fail("no");
  }));
  EXPECT_TRUE(exists(copy));
  must(db.transaction([&] { return db.delete_event("e"); }));
  EXPECT_FALSE(exists(copy));
}

TEST_F(AttachmentFiles, OnlyPlainPathsInsideTheFolderAreDeleted) {
  const std::string copy = staged_copy();
  // Leads to the very copy that was staged, but by way of "..".
  const Path climbing = db.attachments_dir() / ".." / "attachments" / path_from_text(copy).filename();
  std::vector<std::string> kept = {outside("b.txt"), path_text(climbing), path_text(db.attachments_dir())};
  std::error_code unsupported;
  std::filesystem::create_symlink(path_from_text(copy), db.attachments_dir() / "link", unsupported);
  if (!unsupported) kept.push_back(path_text(db.attachments_dir() / "link"));
  // Applies just where absolute paths start with a slash.
  if (copy.starts_with('/')) kept.push_back("/" + copy);

  for (const std::string& path : kept) {
    attach(path);
    must(db.delete_event("e"));
    EXPECT_TRUE(exists(path)) << path;
  }
}

}  // namespace
}  // namespace orvane
