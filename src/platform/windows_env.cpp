/*
 * Derives the name, flags and render mode of a Windows version from its numbers and the state of
 * composition, without asking the system.
 */
#include "platform/windows_env.h"

namespace orvane {
namespace {

std::string version_name(const WindowsEnv& env) {
  // Windows 11 still has major version 10, so only the build tells them apart: 22631 gives "11",
  // 19045 gives "10".
  if (env.major == 10) return env.is_win11 ? "11" : "10";
  if (env.major == 6 && env.minor == 1) return "7 SP1";
  if (env.major == 6 && env.minor == 2) return "8";
  if (env.major == 6 && env.minor == 3) return "8.1";
  return fmt::format("{}.{}", env.major, env.minor);
}

const char* render_mode(const WindowsEnv& env) {
  if (!env.dwm_enabled || (env.major == 6 && env.minor <= 1)) return "lite";
  return env.is_legacy_windows ? "balanced" : "full";
}

}  // namespace

WindowsEnv describe_windows(std::uint32_t major, std::uint32_t minor, std::uint32_t build, bool has_composition) {
  WindowsEnv env{.major = major,
                 .minor = minor,
                 .build = build,
                 .is_legacy_windows = major < 10,
                 .is_win11 = major == 10 && build >= 22000,
                 .dwm_enabled = has_composition,
                 .supports_spotlight = major >= 10};
  env.os_name = fmt::format("Windows {} (Build {})", version_name(env), build);
  // Must follow the flags, which it reads: 6.3 with composition gives "balanced", without it
  // "lite".
  env.recommended_render_mode = render_mode(env);
  return env;
}

}  // namespace orvane
