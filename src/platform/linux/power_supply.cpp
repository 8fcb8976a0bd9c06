/*
 * Reads the supplies' attribute files and reports battery power only if a battery is discharging
 * and no other supply is online.
 */
#include "platform/linux/power_supply.h"

#include <fstream>

#include "platform/file_system.h"

namespace orvane {

bool runs_on_battery(const Path& supplies) {
  bool discharging = false;
  for (const Path& supply : list_folder(supplies)) {
    const auto attribute = [&](const char* name) {
      std::string value;
      // A missing file leaves the value empty, which matches none of the tests below.
      std::getline(std::ifstream(supply / name), value);
      return value;
    };
    if (attribute("scope") == "Device") continue;  // a mouse or a headset
    if (attribute("type") == "Battery") {
      discharging = discharging || attribute("status") == "Discharging";
    } else if (attribute("online") == "1") {
      return false;
    }
  }
  return discharging;
}

}  // namespace orvane
