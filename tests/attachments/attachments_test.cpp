/*
 * Checks which paths may be opened or revealed, and with which message the others are refused. The
 * fake desktop records what reaches it, so a refusal also has to leave `desktop.opened` empty.
 */
#include "attachments/attachments_fixture.h"

namespace orvane {
namespace {

using testing::StartsWith;

TEST_F(Attachments, OnlyCopiesAndAttachedFilesReachTheDesktop) {
  const std::string stranger = path_text(elsewhere.write("lạ.txt", "x"));
  // The spaces around the path are dropped, and only the last extension counts: ".exe" in the
  // middle does not make it a program.
  EXPECT_THAT(open("  " + copied("hợp đồng.exe.pdf") + " "), succeeds);
  EXPECT_THAT(open(attach(elsewhere.write("ảnh", "x"))), succeeds);
  EXPECT_THAT(reveal(attach(elsewhere / "")), succeeds);
  EXPECT_THAT(desktop.opened,
              testing::ElementsAre(testing::EndsWith("đồng.exe.pdf"), testing::EndsWith("ảnh"), testing::_));

  desktop.opened.clear();
  EXPECT_THAT(open(stranger), is_refused_as_stranger);
  EXPECT_THAT(reveal(stranger), is_refused_as_stranger);
  // Begins with the attachments folder but climbs out of it to the database.
  EXPECT_THAT(open(path_text(db().attachments_dir() / ".." / "orvane.db")), is_refused_as_stranger);
  EXPECT_THAT(open(path_text(elsewhere / "")), StartsWith("Không tìm thấy tệp đính kèm tại: "));
  EXPECT_EQ(reveal(stranger + "x"), "Không tìm thấy tệp tại: " + stranger + "x");
  EXPECT_THAT(open("\\\\server\\share\\a.txt"), StartsWith("Không hỗ trợ mở trực tiếp tệp qua đường dẫn mạng"));
  EXPECT_EQ(reveal(stranger + ":stream"), "Đường dẫn tệp không hợp lệ hoặc không được hỗ trợ.");
  EXPECT_THAT(desktop.opened, testing::IsEmpty());
}

TEST_F(Attachments, ProgramsAreShownButNeverStarted) {
  // Upper case, trailing dots and spaces, and a name that is nothing but an extension must not
  // hide a program. Windows drops such trailing dots and spaces itself.
  for (const char* name :
       {"a.tar.exe", "b.DOCM", "c.settingcontent-ms", "d.desktop", "evil.exe.", "e.bat. .", ".cmd"}) {
    EXPECT_THAT(open(attach(elsewhere.write(name, "x"))), is_refused_as_program) << name;
  }
  EXPECT_THAT(open(copied("setup.msi")), is_refused_as_program);
  EXPECT_THAT(desktop.opened, testing::IsEmpty());
  // Revealing shows the file in its folder without starting it, so programs are allowed here.
  EXPECT_THAT(reveal(copied("setup.msi")), succeeds);
}

TEST_F(Attachments, ADesktopFailureIsReported) {
  desktop.on_open = [](const std::string&) { return fail("no handler"); };
  EXPECT_EQ(open(copied("a.txt")), "Không thể mở tệp: no handler");
  EXPECT_EQ(reveal(copied("a.txt")), "Không thể mở Windows Explorer: no handler");
}

}  // namespace
}  // namespace orvane
