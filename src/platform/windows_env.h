/*
 * Holds what the program knows about the Windows it runs on, as one record with a JSON form. The
 * flags and texts follow from the version numbers and the state of composition, so
 * describe_windows should fill them together.
 */
#pragma once

#include <cstdint>
#include <string>

#include "json/record.h"

namespace orvane {

struct WindowsEnv {
  std::string os_name;
  std::uint32_t major = 0;
  std::uint32_t minor = 0;
  std::uint32_t build = 0;
  // Any major version below 10, so also 8.1.
  bool is_legacy_windows = false;
  bool is_win11 = false;
  // When false, the render mode is "lite" on every version and no frame attributes are set.
  bool dwm_enabled = false;
  bool supports_spotlight = false;
  // One of "lite", "balanced" or "full".
  std::string recommended_render_mode;
};

// The record for a version of Windows.
WindowsEnv describe_windows(std::uint32_t major, std::uint32_t minor, std::uint32_t build, bool has_composition);
WindowsEnv detect_windows_env();
// Detected once per process. Code that is handed a Desktop asks that instead.
const WindowsEnv& windows_env();

template <>
inline constexpr auto json::form<WindowsEnv> =
    json::record("WindowsEnv", json::field<&WindowsEnv::os_name>("os_name"), json::field<&WindowsEnv::major>("major"),
                 json::field<&WindowsEnv::minor>("minor"), json::field<&WindowsEnv::build>("build"),
                 json::field<&WindowsEnv::is_legacy_windows>("is_legacy_windows"),
                 json::field<&WindowsEnv::is_win11>("is_win11"), json::field<&WindowsEnv::dwm_enabled>("dwm_enabled"),
                 json::field<&WindowsEnv::supports_spotlight>("supports_spotlight"),
                 json::field<&WindowsEnv::recommended_render_mode>("recommended_render_mode"));

}  // namespace orvane
