#pragma once

#include <string>

#include "json/record.h"

namespace orvane {

// What opening did on its own that the user has to hear of, in their words.
struct StartNotice {
  std::string text;
  // The kept copy of the last backup that holds data, which the restore takes from this notice; empty when none was
  // kept. The notice names it, so the page need never hand the core a path on its behalf.
  std::string kept_backup;
  // What the restore of it answered, once it has brought the calendar back.
  std::string restored;

  bool operator==(const StartNotice&) const = default;
};

// clang-format off
template <>
inline constexpr auto json::form<StartNotice> = json::record("StartNotice",
    json::field<&StartNotice::text>("text"),
    json::field<&StartNotice::kept_backup>("kept_backup").or_default(),
    json::field<&StartNotice::restored>("restored").or_default());
// clang-format on

}  // namespace orvane
