#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "db/database.h"

namespace orvane {

// The file through which notes and lunar events travel between a user's computers.
struct DriveSyncPayload {
  std::string version;
  std::string updated_at;
  std::vector<StickyNote> notes;
  std::vector<CalendarEvent> lunar_events;
  DriveDeletedIds deleted;
};

// clang-format off
template <>
inline constexpr auto json::form<DriveSyncPayload> = json::record("DriveSyncPayload",
    json::field<&DriveSyncPayload::version>("version"),
    json::field<&DriveSyncPayload::updated_at>("updated_at"),
    json::field<&DriveSyncPayload::notes>("notes"),
    json::field<&DriveSyncPayload::lunar_events>("lunar_events"),
    json::field<&DriveSyncPayload::deleted>("deleted").or_default());
// clang-format on

struct DriveMerge {
  std::uint64_t notes_taken = 0;
  DriveSyncPayload merged;
};

// Takes in what is newer in `remote`, whole or not at all, and gives the file that is to replace it. The later edit of
// a record wins; a deletion beats every edit up to its own time, and is forgotten after 60 days.
Result<DriveMerge> merge_drive_payload(Database& db, const Clock& clock, std::optional<DriveSyncPayload> remote);

}  // namespace orvane
