/*
 * Checks the file functions against real files in a fresh temporary folder per test. Contents are
 * written, copied or moved over an existing target, then read back. Refused calls are followed by
 * a look at the target's old content and at the folder listing, which would show a leftover
 * temporary file. ElementsAre compares in order, so these listings also fix the order in which
 * list_folder returns names.
 */
#include "platform/file_system.h"

#include <gmock/gmock.h>

#include "support/results.h"
#include "support/temp_dir.h"

namespace orvane {
namespace {

using testing::ElementsAre;

TEST(FileSystem, ReplacesFilesWhole) {
  const TempDir folder;
  const Path target = folder.write("ghi chú.txt", "old, and longer");
  // The explicit length keeps the bytes after the NUL. A newline and 0x1A are what a text-mode
  // stream on Windows would alter or take for the end.
  const std::string bytes("a\n\0\x1A", 4);
  must(write_file_atomically(target, bytes));
  EXPECT_EQ(must(read_file(target)), bytes);

  auto pieces = must(OutputFile::create(folder / "tạm"));
  for (int i = 0; i < 3; ++i) must(pieces.write(std::string(200'000, '\n')));
  must(pieces.finish());
  EXPECT_FALSE(pieces.write("late"));
  must(copy_file_atomically(folder / "tạm", target));
  // Three pieces of 200,000 newlines; translation to CRLF would double the size.
  EXPECT_EQ(must(size_of_file(target)), 600'000u);

  must(move_into_place(folder.write("tạm", "new"), target));
  EXPECT_EQ(must(read_file(target)), "new");
  EXPECT_THAT(list_folder(folder.path()), ElementsAre(target));
}

TEST(FileSystem, AFailureChangesNothingAndLeavesNothingBehind) {
  const TempDir folder;
  const Path file = folder.write("file", "kept");
  const Path inner = folder / "inner";
  must(create_folders(inner));

  EXPECT_FALSE(copy_file_atomically(folder / "missing", file));
  EXPECT_FALSE(copy_file_atomically(inner, file));
  EXPECT_FALSE(move_into_place(folder / "missing", file));
  EXPECT_FALSE(write_file_atomically(inner, "x"));
  EXPECT_FALSE(write_file_atomically(folder / "missing/file", "x"));
  EXPECT_FALSE(create_folders(file));
  EXPECT_FALSE(remove_file(inner));
  // Removing what is already absent counts as success.
  EXPECT_TRUE(remove_file(folder / "missing"));

  EXPECT_EQ(must(read_file(file)), "kept");
  EXPECT_THAT(list_folder(folder.path()), ElementsAre(file, inner));
}

TEST(FileSystem, ReadsAndCopiesStopAtTheirLimitAndTakeOnlyRegularFiles) {
  const TempDir folder;
  const Path source = folder.write("nguồn", std::string(300'000, 'x'));
  const Path target = folder.write("đích", "kept");
  EXPECT_EQ(must(read_file(source, 300'000)).size(), 300'000u);
  // The limit is inclusive: 300,000 bytes pass at 300,000 and fail at 299,999.
  EXPECT_EQ(error_of(read_file(source, 299'999)), larger_than(299'999));
  EXPECT_EQ(error_of(copy_file_atomically(source, target, 299'999)), larger_than(299'999));
  EXPECT_EQ(must(read_file(target)), "kept");

  EXPECT_EQ(error_of(read_file(folder.path())), "not a regular file");
  EXPECT_EQ(error_of(copy_file_atomically(folder.path(), target)), "not a regular file");
  EXPECT_THAT(list_folder(folder.path()), ElementsAre(source, target));
  must(copy_file_atomically(source, target, 300'000));
  EXPECT_EQ(must(size_of_file(target)), 300'000u);
}

TEST(FileSystem, InsideMeansBelowTheFolderOnceResolved) {
  const TempDir top;
  const Path folder = top / "đính kèm";
  const Path file = top.write("đính kèm/sub/file", "");
  EXPECT_TRUE(is_inside_folder(file, folder));
  EXPECT_TRUE(is_inside_folder(file, top / "đính kèm/sub/../"));
  EXPECT_FALSE(is_link(file));

  // In turn: a sibling whose name merely begins with the folder's, the same sibling reached
  // through "..", the folder itself, and a file that does not exist.
  for (const Path& other :
       {top.write("đính kèm 2/file", ""), top / "đính kèm/../đính kèm 2/file", folder, top / "đính kèm/missing"}) {
    EXPECT_FALSE(is_inside_folder(other, folder)) << path_text(other);
  }
}

}  // namespace
}  // namespace orvane
