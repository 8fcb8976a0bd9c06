/*
 * Merges this computer's notes and lunar events with the file that another computer left on Drive,
 * and builds the file that replaces it. Remote attachments that name no usable file here are
 * dropped first. One transaction then unites the two deletion lists, deletes what they cover,
 * saves the remote records that win, stores the list and reads the records back for the new file.
 * The united list is what ties these steps together, so it must be complete before any record is
 * deleted or taken. Without a remote file, the list is pruned and the local records are read out
 * unchanged.
 */
#include "sync_google/drive_merge.h"

#include <algorithm>

#include "base/path_safety.h"
#include "base/product.h"
#include "base/text.h"
#include "db/seeds.h"
#include "sync_google/timestamps.h"

namespace orvane {
namespace {

constexpr std::int64_t retention_seconds = 60 * seconds_per_day;

// Every new computer seeds a welcome note with a fresh time. That is no edit, so it counts as older than any.
std::string_view edited_at(const StickyNote& note) {
  return is_untouched_welcome_note(note) ? std::string_view() : note.updated_at;
}

std::string_view edited_at(const CalendarEvent& event) {
  return event.updated_at;
}

template <typename Record>
bool was_deleted(const Record& record, const DriveDeletedIds& deleted) {
  // Equality counts as deleted: a deletion noted at 10:00 covers an edit of 10:00 but not one of
  // 10:01. In the second case the id stays in the list and the record lives on.
  const auto entry = deleted.find(record.id);
  return entry != deleted.end() && timestamp_at_least(entry->second, edited_at(record));
}

DriveDeletedIds merge_deleted_ids(const DriveDeletedIds& local, const DriveDeletedIds& remote, Instant now) {
  const Instant cut_off{now.seconds - retention_seconds, now.nanoseconds};
  DriveDeletedIds merged;
  for (const DriveDeletedIds* ids : {&local, &remote}) {
    for (const auto& [id, time] : *ids) {
      // A time that cannot be read counts as now, so its entry is kept. Dropping it could bring a
      // deleted record back from a computer that still has it.
      if (parse_sync_timestamp(time).value_or(now) < cut_off) continue;
      // The first time seen for an id goes in, and later ones are compared with it. Local 10:00
      // and remote 12:00 for one id leave 12:00, whichever list comes first.
      std::string& kept = merged.try_emplace(id, time).first->second;
      if (timestamp_newer(time, kept)) kept = time;
    }
  }
  return merged;
}

// The paths are another computer's, so most name nothing here.
template <typename Record>
void retain_existing_attachments(std::vector<Record>& records) {
  for (Record& record : records) {
    // The path is judged both as it stands and trimmed, so that surrounding blanks cannot hide an
    // unsafe form.
    std::erase_if(record.attachments, [](const auto& attachment) {
      const std::string& path = attachment.file_path;
      return is_unsafe_path(path) || is_unsafe_path(trim(path)) || !path_exists(path_from_text(path));
    });
  }
}

// The other computer dropped our files from its list because it does not have them, not because the user did.
template <typename Record>
void keep_local_attachments(Record& remote, const Record& local) {
  // What both sides hold, by id or by path, is removed from theirs before ours is put in front.
  // Ours {a} and theirs {a, b} give {a, b}, with a as it is here.
  std::erase_if(remote.attachments, [&](const auto& theirs) {
    return std::ranges::any_of(local.attachments, [&](const auto& ours) {
      return ours.id == theirs.id || ours.file_path == theirs.file_path;
    });
  });
  remote.attachments.insert(remote.attachments.begin(), local.attachments.begin(), local.attachments.end());
}

template <typename Record>
bool wins(const Record& remote, const std::optional<Record>& local, const DriveDeletedIds& deleted) {
  // A record without an id would be saved under a new one at every run.
  if (is_blank(remote.id) || was_deleted(remote, deleted)) return false;
  // A tie keeps the local record, so a record that comes back unchanged from our own upload is
  // neither saved again nor counted.
  return !local || timestamp_newer(edited_at(remote), edited_at(*local));
}

Result<std::vector<CalendarEvent>> list_lunar_events(Database& db) {
  auto events = TRY(db.list_events());
  std::erase_if(events, [](const CalendarEvent& event) { return event.calendar_type != "lunar"; });
  return events;
}

Result<void> apply_deletions(Database& db, const DriveDeletedIds& deleted) {
  for (const StickyNote& note : TRY(db.list_notes())) {
    // A delete that fails is passed over and does not undo the whole merge.
    if (was_deleted(note, deleted)) ignore(db.delete_note(note.id));
  }
  for (const CalendarEvent& event : TRY(list_lunar_events(db))) {
    if (was_deleted(event, deleted)) ignore(db.delete_event(event.id));
  }
  return {};
}

Result<std::uint64_t> take_notes(Database& db, std::vector<StickyNote>& notes, const DriveDeletedIds& deleted) {
  std::uint64_t taken = 0;
  for (StickyNote& note : notes) {
    const auto local = TRY(db.find_note(note.id));
    if (!wins(note, local, deleted)) continue;
    // Whether a note is open, and where it lies, belongs to this computer. A note that is new here
    // arrives closed, with the place that the file gives.
    note.is_open = local && local->is_open;
    if (local) {
      note.pos_x = local->pos_x;
      note.pos_y = local->pos_y;
      note.width = local->width;
      note.height = local->height;
      keep_local_attachments(note, *local);
    }
    TRY(db.save_note(std::move(note), true));
    ++taken;
  }
  return taken;
}

Result<void> take_events(Database& db, std::vector<CalendarEvent>& events, const DriveDeletedIds& deleted) {
  for (CalendarEvent& event : events) {
    const auto local = TRY(db.find_event(event.id));
    if (!wins(event, local, deleted)) continue;
    if (local) keep_local_attachments(event, *local);
    TRY(db.save_event(std::move(event), true));
  }
  return {};
}

}  // namespace

Result<DriveMerge> merge_drive_payload(Database& db, const Clock& clock, std::optional<DriveSyncPayload> remote) {
  if (remote) {
    // This has to come before the merge: keep_local_attachments later adds this computer's own
    // attachments, which are not to be filtered.
    retain_existing_attachments(remote->notes);
    retain_existing_attachments(remote->lunar_events);
  }
  DriveMerge merge{.merged = {.version = std::string(product::version), .updated_at = clock.timestamp()}};
  TRY(db.transaction([&]() -> Result<void> {
    DriveDeletedIds& deleted = merge.merged.deleted;
    deleted =
        merge_deleted_ids(TRY(db.load_drive_deleted_ids()), remote ? remote->deleted : DriveDeletedIds(), clock.now());
    if (remote) {
      TRY(apply_deletions(db, deleted));
      merge.notes_taken = TRY(take_notes(db, remote->notes, deleted));
      TRY(take_events(db, remote->lunar_events, deleted));
    }
    // Last, because the deletions above noted the present time, which would beat edits made since the real deletion.
    TRY(db.store_drive_deleted_ids(deleted));
    // Read after both steps, so the new file holds the winners of either side, with the local
    // attachments joined in.
    merge.merged.notes = TRY(db.list_notes());
    merge.merged.lunar_events = TRY(list_lunar_events(db));
    return {};
  }));
  return merge;
}

}  // namespace orvane
