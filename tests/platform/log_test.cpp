/*
 * Appends lines under a fixed clock and compares the files byte for byte: the form of a line, a
 * folder that cannot be used, and rotation.
 */
#include "platform/log.h"

#include <gmock/gmock.h>

#include "support/fake_clock.h"
#include "support/results.h"
#include "support/temp_dir.h"

namespace orvane {
namespace {

TEST(Log, AppendsLinesAndSwallowsFailures) {
  const TempDir folder;
  const FakeClock clock("2025-01-29T08:05:09+07:00");
  append_log_line(folder / "new", "INFO", "Khởi động", clock);
  append_log_line(folder / "new", "WARN", "", clock);
  // The clock's local time is written without its offset, and an empty message keeps the space
  // before it.
  EXPECT_EQ(must(read_file(folder / "new/logs/app.log")),
            "[2025-01-29 08:05:09] [INFO] Khởi động\n[2025-01-29 08:05:09] [WARN] \n");

  // A file stands where the folder should be, so no log can be made beneath it.
  append_log_line(folder.write("file", "kept"), "INFO", "lost", clock);
  EXPECT_EQ(must(read_file(folder / "file")), "kept");
}

TEST(Log, RotatesOnceItHasReachedOneMebibyte) {
  const TempDir folder;
  const FakeClock clock;
  folder.write("logs/app.2.log", "oldest");
  folder.write("logs/app.1.log", "older");
  // One byte short of the limit, so "last" still goes into this file and fills it. The next append
  // then moves each file up by one and drops "oldest".
  folder.write("logs/app.log", std::string(1024 * 1024 - 1, 'x'));
  append_log_line(folder.path(), "INFO", "last", clock);
  append_log_line(folder.path(), "INFO", "first", clock);

  EXPECT_EQ(must(read_file(folder / "logs/app.2.log")), "older");
  EXPECT_TRUE(must(read_file(folder / "logs/app.1.log")).ends_with("x[2025-06-15 09:00:00] [INFO] last\n"));
  EXPECT_EQ(must(read_file(folder / "logs/app.log")), "[2025-06-15 09:00:00] [INFO] first\n");
}

}  // namespace
}  // namespace orvane
