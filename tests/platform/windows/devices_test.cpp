#include <gmock/gmock.h>

#include "platform/file_system.h"
#include "support/results.h"
#include "support/temp_dir.h"

namespace orvane {
namespace {

// A device opens as a file does, and may never end.
TEST(Devices, AreNeitherReadNorCopied) {
  const TempDir folder;
  const Path nul = path_from_text("NUL");
  EXPECT_EQ(error_of(read_file(nul)), "not a regular file");
  EXPECT_EQ(error_of(copy_file_atomically(nul, folder / "bản sao")), "not a regular file");
  EXPECT_TRUE(list_folder(folder.path()).empty());
}

}  // namespace
}  // namespace orvane
