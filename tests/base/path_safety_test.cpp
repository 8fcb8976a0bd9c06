#include "base/path_safety.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

TEST(PathSafety, RefusesNetworkDeviceAndStreamPaths) {
  for (const char* path : {"", R"(\\host\share)", "//host/share", R"(\/host)", R"(/\host)", R"(\\?\C:\a)",
                           R"(\??\UNC\host\a)", "/?\?/UNC/host", R"(C:\a.txt:stream)", "ab:c"}) {
    EXPECT_TRUE(is_unsafe_path(path)) << path;
  }
  EXPECT_TRUE(is_unsafe_path(std::string_view("a\0b", 3)));
  for (const char* path : {R"(C:\Tài liệu\a.txt)", "/home/a//b", R"(\a)", "a", "Đ:x", "../a"}) {
    EXPECT_FALSE(is_unsafe_path(path)) << path;
  }
}

TEST(PathSafety, FoldersAreTrimmedShortAndNeverClimb) {
  EXPECT_TRUE(is_safe_folder_path("  D:\\Sao lưu "));
  EXPECT_TRUE(is_safe_folder_path(std::string(260, 'a')));
  EXPECT_FALSE(is_safe_folder_path(std::string(261, 'a')));
  for (const char* path : {" ", " //host/share", R"(D:\a\..\b)"}) EXPECT_FALSE(is_safe_folder_path(path)) << path;
}

}  // namespace
}  // namespace orvane
