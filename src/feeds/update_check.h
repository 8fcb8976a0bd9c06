#pragma once

#include <compare>
#include <cstdint>
#include <string>

#include "json/record.h"
#include "platform/http.h"

namespace orvane {

struct AppVersion {
  std::uint32_t major = 0;
  std::uint32_t minor = 0;
  std::uint32_t patch = 0;
  // A release is newer than a pre-release of the same numbers.
  bool is_release = true;
  auto operator<=>(const AppVersion&) const = default;
};

// A number that cannot be read is 0.
AppVersion parse_app_version(std::string_view text);

struct UpdateCheckResult {
  std::string current_version;
  std::string latest_version;
  bool has_update = false;
  std::string release_notes;
  std::string download_url;
  std::string sha256;
  std::string checked_url;
};

// clang-format off
template <>
inline constexpr auto json::form<UpdateCheckResult> = json::record("UpdateCheckResult",
    json::field<&UpdateCheckResult::current_version>("current_version"),
    json::field<&UpdateCheckResult::latest_version>("latest_version"),
    json::field<&UpdateCheckResult::has_update>("has_update"),
    json::field<&UpdateCheckResult::release_notes>("release_notes"),
    json::field<&UpdateCheckResult::download_url>("download_url"),
    json::field<&UpdateCheckResult::sha256>("sha256"),
    json::field<&UpdateCheckResult::checked_url>("checked_url"));
// clang-format on

// Only reads the manifest; nothing is downloaded or installed.
Result<UpdateCheckResult> check_update_manifest(HttpTransport& http, std::string_view manifest_url);

}  // namespace orvane
