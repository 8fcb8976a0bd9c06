#include <gmock/gmock.h>

#include "platform/file_system.h"
#include "support/test_database.h"

namespace orvane {
namespace {

using namespace testing;

struct EndlessAttachment : Test, TestDatabase {};

// It reports a size of 0 and goes on for far longer than any disk.
TEST_F(EndlessAttachment, IsCopiedOnlyUpToTheLimit) {
  EXPECT_THAT(error_of(db.stage_attachments({"/proc/self/pagemap"}, true)),
              StartsWith("Tệp 'pagemap' vượt quá giới hạn 100 MB khi lưu bản sao an toàn."));
  EXPECT_THAT(list_folder(db.attachments_dir()), IsEmpty());
}

}  // namespace
}  // namespace orvane
