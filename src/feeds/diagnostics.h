/*
 * Declares the diagnostics report, its JSON form and the function that fills it from the database,
 * the Windows environment and the clock. The names in the JSON form are what readers of the report
 * see, so renaming a field here need not change them.
 */
#pragma once

#include <cstdint>
#include <string>

#include "base/clock.h"
#include "platform/windows_env.h"

namespace orvane {

// A declaration is enough for a reference and keeps the database headers out of this one.
class Database;

struct DiagnosticsReport {
  std::string app_version;
  std::string generated_at;
  std::string os_name;
  std::uint32_t os_build = 0;
  bool is_legacy_windows = false;
  bool dwm_enabled = false;
  std::string recommended_render_mode;
  // The main file and its write-ahead log together, in whole units of 1024 bytes, rounded down.
  std::uint64_t db_size_kb = 0;
  // An empty list and one that failed to load both show as 0.
  std::uint64_t events_count = 0;
  std::uint64_t notes_count = 0;
  // Disabled widgets are left out.
  std::uint64_t widgets_enabled = 0;
  std::string data_dir;
};

// clang-format off
template <>
inline constexpr auto json::form<DiagnosticsReport> = json::record("DiagnosticsReport",
    json::field<&DiagnosticsReport::app_version>("app_version"),
    json::field<&DiagnosticsReport::generated_at>("generated_at"),
    json::field<&DiagnosticsReport::os_name>("os_name"),
    json::field<&DiagnosticsReport::os_build>("os_build"),
    json::field<&DiagnosticsReport::is_legacy_windows>("is_legacy_windows"),
    json::field<&DiagnosticsReport::dwm_enabled>("dwm_enabled"),
    json::field<&DiagnosticsReport::recommended_render_mode>("recommended_render_mode"),
    json::field<&DiagnosticsReport::db_size_kb>("db_size_kb"),
    json::field<&DiagnosticsReport::events_count>("events_count"),
    json::field<&DiagnosticsReport::notes_count>("notes_count"),
    json::field<&DiagnosticsReport::widgets_enabled>("widgets_enabled"),
    json::field<&DiagnosticsReport::data_dir>("data_dir"));
// clang-format on

// Wanted most when something is broken, so whatever cannot be read counts as 0.
DiagnosticsReport make_diagnostics_report(Database& db, const WindowsEnv& env, const Clock& clock);

}  // namespace orvane
