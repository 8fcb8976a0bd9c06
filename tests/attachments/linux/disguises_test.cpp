/*
 * Checks that a file is judged by what it really is on Linux: by its executable bit and by the
 * target of a link, not by the name it shows.
 */
#include "attachments/attachments_fixture.h"

namespace orvane {
namespace {

namespace fs = std::filesystem;

TEST_F(Attachments, LinksAndExecutableMarksDisguiseNothing) {
  const Path script = elsewhere.write("notes.txt", "#!/bin/sh");
  fs::permissions(script, fs::perms::owner_exec, fs::perm_options::add);
  EXPECT_THAT(open(attach(script)), is_refused_as_program);

  fs::create_symlink(elsewhere.write("evil.jar", "x"), elsewhere / "photo.jpg");
  EXPECT_THAT(open(attach(elsewhere / "photo.jpg")), is_refused_as_program);

  // The link lies beside a staged copy, but its target is outside and was never attached.
  const Path link = path_from_text(copied("a.txt") + ".link");
  fs::create_symlink(elsewhere.write("private.txt", "x"), link);
  EXPECT_THAT(open(path_text(link)), is_refused_as_stranger);
}

}  // namespace
}  // namespace orvane
