/*
 * Gives the attachment tests a running application, two ways to make a file known to it, and
 * matchers for the answers, which are all compared as text.
 */
#pragma once

#include <gmock/gmock.h>

#include "app_support/test_app.h"
#include "attachments/attachments.h"
#include "db/database.h"

namespace orvane {

struct Attachments : testing::Test, TestApp {
  TempDir elsewhere;

  std::string copied(const std::string& name) {
    return must(db().stage_attachments({path_text(elsewhere.write(name, "x"))}, true)).at(0).file_path;
  }
  // The note points at the file where it lies, without a copy.
  std::string attach(const Path& file) {
    must(db().save_note({.attachments = {{.file_path = path_text(file)}}}));
    return path_text(file);
  }
  std::string open(const std::string& path) { return error_of(open_attachment_file(db(), desktop, path)); }
  std::string reveal(const std::string& path) { return error_of(reveal_attachment_file(db(), desktop, path)); }
};

// The text that error_of gives for a success, so refusals and successes match alike.
inline const auto succeeds = testing::Eq(error_of(Result<void>()));
inline const auto is_refused_as_program = testing::HasSubstr("không cho phép thực thi");
inline const auto is_refused_as_stranger = testing::Eq("Tệp này không nằm trong danh sách tệp đính kèm hợp lệ.");

}  // namespace orvane
