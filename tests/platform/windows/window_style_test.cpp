/*
 * Compares the window attributes chosen for a Windows build with a table of expected lists.
 */
#include "platform/windows/window_style.h"

#include <gtest/gtest.h>

#include "platform/windows_env.h"

namespace orvane {
namespace {

TEST(DwmStyle, DependsOnTheVersionOfWindows) {
  // Neighbouring builds mark the edges: 19040 gets nothing, 19041 gets attribute 20, whose value
  // follows dark, and 22000 gets three more. With dwm_enabled false even 22000 gets none.
  const struct {
    WindowsEnv env;
    bool dark;
    std::vector<DwmAttribute> attributes;
  } cases[] = {
      {{.major = 6, .build = 9600, .dwm_enabled = true}, true, {}},
      {{.major = 10, .build = 19040, .dwm_enabled = true}, true, {}},
      {{.major = 10, .build = 19041, .dwm_enabled = true}, true, {{20, 1}}},
      {{.major = 10, .build = 21999, .dwm_enabled = true}, false, {{20, 0}}},
      {{.major = 10, .build = 22000, .dwm_enabled = true}, true, {{20, 1}, {33, 1}, {34, 0xFFFFFFFE}, {38, 1}}},
      {{.major = 10, .build = 22000, .dwm_enabled = false}, true, {}},
  };
  for (const auto& [env, dark, attributes] : cases) EXPECT_EQ(dwm_attributes(env, dark), attributes) << env.build;
}

}  // namespace
}  // namespace orvane
