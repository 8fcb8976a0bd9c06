#include <gmock/gmock.h>

#include "platform/linux/power_supply.h"
#include "platform/linux/still_wallpaper.h"
#include "platform/process.h"
#include "support/results.h"
#include "support/temp_dir.h"

namespace orvane {
namespace {

TEST(PowerSupply, OnlyTheComputersOwnDischargingBatteryCounts) {
  const TempDir supplies;
  // Attributes accumulate across calls: BAT0 keeps its type when only its status is rewritten. The
  // mouse is ignored for its Device scope, and mains going online outweighs the battery still
  // marked as discharging.
  const auto add = [&](const std::string& name, std::initializer_list<std::pair<std::string, std::string>> attributes) {
    for (const auto& [attribute, value] : attributes) supplies.write(name + "/" + attribute, value + "\n");
    return runs_on_battery(supplies.path());
  };
  EXPECT_FALSE(add("mouse", {{"type", "Battery"}, {"scope", "Device"}, {"status", "Discharging"}}));
  EXPECT_FALSE(add("BAT0", {{"type", "Battery"}, {"status", "Full"}}));
  EXPECT_TRUE(add("BAT0", {{"status", "Discharging"}}));
  EXPECT_TRUE(add("AC", {{"type", "Mains"}, {"online", "0"}}));
  EXPECT_FALSE(add("AC", {{"online", "1"}}));
}

TEST(StillWallpaper, GoesThroughTheDesktopsToolOrSaysWhatIsMissing) {
  const TempDir folder;
  const Path image = folder.write("a $(b).jpg", "x");
  // Records the third and fourth arguments, the key and its value, beside the script itself.
  const Path tool = folder.write("gsettings", "#!/bin/sh\necho \"$3 $4\" >\"$0.asked\"\n");
  std::filesystem::permissions(tool, std::filesystem::perms::owner_all);
  const auto inherited_path = environment_variable("PATH");
  // With only this folder on PATH, installed tools cannot be found, so the later call has to name
  // feh as missing.
  must(set_environment_variable("PATH", path_text(folder.path())));

  must(set_environment_variable("XDG_CURRENT_DESKTOP", "ubuntu:GNOME"));
  EXPECT_TRUE(set_still_wallpaper(image));
  EXPECT_THAT(must(read_file(folder / "gsettings.asked")),
              testing::AllOf(testing::StartsWith("picture-uri file:///"), testing::EndsWith("/a%20%24%28b%29.jpg\n")));
  must(set_environment_variable("XDG_CURRENT_DESKTOP", std::nullopt));
  EXPECT_THAT(error_of(set_still_wallpaper(image)), testing::HasSubstr("feh"));
  must(set_environment_variable("PATH", inherited_path));
}

}  // namespace
}  // namespace orvane
