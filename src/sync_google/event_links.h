#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/clock.h"
#include "base/result.h"
#include "records/event.h"

namespace orvane {

class Database;

// What the sync remembers of one event, in a row of app_kv. Only a sync run writes it, so unlike the event's own two
// link columns it cannot be undone by a page that saves an older copy. A link whose event is gone is a deletion that
// Google has yet to hear of.
struct EventLink {
  std::string event_id;
  // Empty until an account has met the event at Google.
  std::string account_id;
  // We choose it before the creation is sent, so that sending it again cannot make a second event.
  std::string google_event_id;
  // Empty while the id is only chosen and Google cannot have it.
  std::string calendar_id;
  // Whether Google is known to have it.
  bool created = false;
  // The updated_at of the version that Google has.
  std::string agreed_at;
  // The recurrence_key of that version; nothing when a lost reply leaves it in doubt.
  std::optional<std::string> recurrence;
  // Google's "updated" of that version, by which two copies there tell which changed last.
  std::string google_updated;
  // The conference_link of the last pull.
  std::string conference;
  // For a successor: the event it stands in for, which may yet turn up where it moved, and where it was last seen.
  // A deletion here is owed to it too.
  std::string predecessor_id;
  std::string predecessor_calendar;
  // The digest_of_google_item of the version that Google has, and for a successor that of its predecessor.
  std::string google_digest;
  std::string predecessor_digest;
  // The predecessor was alive where this computer last read it, after the successor had gone out elsewhere. Google
  // sends it no more, so a cancelled successor leads back to it.
  bool predecessor_seen = false;

  bool was_sent() const { return !calendar_id.empty(); }
  // Not "newer than": the computer's clock may have been set back.
  bool lacks_edit_of(const CalendarEvent& event) const { return event.updated_at != agreed_at; }
};

Result<std::vector<EventLink>> list_links(Database& db);
Result<std::optional<EventLink>> find_link(Database& db, const std::string& event_id);
// Also writes the event's link columns and nothing else of it, or a tombstone when the event is gone.
Result<void> store_link(Database& db, const EventLink& link);
Result<void> forget_link(Database& db, const std::string& event_id);

// Brings links, link columns and tombstones back in step after whatever pages, imports and restores did. A linked
// event without a row counts as sent unless it changed after `last_sync_at`.
Result<void> reconcile_links(Database& db, const Clock& clock, const std::string& last_sync_at);

std::string new_google_event_id();

// Google never takes an id twice, so an edit that outlives a deletion there comes back under another. Every computer
// derives the same one, and can tell whose successor it is.
struct Lineage {
  std::string root;
  std::uint32_t generation = 0;

  static Lineage of(std::string_view google_event_id);
  std::string successor_id() const;
};

}  // namespace orvane
