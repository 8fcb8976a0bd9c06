/*
 * Keeps the link between each synced event and its item at Google. A link is a JSON row in the
 * key-value store under the event's id, while the item's id and calendar are repeated in columns
 * of the event; where the two disagree, the row decides. store_link writes both together, and
 * reconcile_links repairs them, makes rows for events that have only columns, and turns the links
 * of deleted events into tombstones. Lineage derives the id of the item that follows another, from
 * the old id alone.
 */
#include "sync_google/event_links.h"

#include <map>
#include <set>

#include "base/text.h"
#include "db/database.h"
#include "json/json.h"
#include "platform/crypto.h"
#include "recurrence/rrule.h"
#include "sync_google/calendars.h"
#include "sync_google/event_body.h"
#include "sync_google/timestamps.h"

namespace orvane {

// clang-format off
template <>
inline constexpr auto json::form<EventLink> = json::record("EventLink",
    json::field<&EventLink::event_id>("event_id"),
    json::field<&EventLink::account_id>("account_id"),
    json::field<&EventLink::google_event_id>("google_event_id"),
    json::field<&EventLink::calendar_id>("calendar_id"),
    json::field<&EventLink::created>("created"),
    json::field<&EventLink::agreed_at>("agreed_at"),
    json::field<&EventLink::recurrence>("recurrence"),
    json::field<&EventLink::conference>("conference"),
    json::field<&EventLink::google_updated>("google_updated").or_default(),
    json::field<&EventLink::predecessor_id>("predecessor_id").or_default(),
    json::field<&EventLink::predecessor_calendar>("predecessor_calendar").or_default(),
    json::field<&EventLink::google_digest>("google_digest").or_default(),
    json::field<&EventLink::predecessor_digest>("predecessor_digest").or_default(),
    json::field<&EventLink::predecessor_seen>("predecessor_seen").or_default());
// clang-format on

namespace {

// Every key that starts with this is read as a link when they are listed.
constexpr const char* key_prefix = "google_link_";
constexpr std::size_t root_size = 32;
// Google's ids are made of 0-9 and a-v.
constexpr char generation_mark = 'v';

Result<void> write_row(Database& db, const EventLink& link) {
  return db.kv_set(key_prefix + link.event_id, json::to_text(link));
}

// False when the event is gone.
Result<bool> write_columns(Database& db, const EventLink& link) {
  // An item that is not yet created leaves the columns empty, so the event does not pass for one
  // that Google already has.
  if (!link.created) return db.set_event_google_link(link.event_id, "", "");
  return db.set_event_google_link(link.event_id, link.google_event_id, link.calendar_id);
}

bool columns_agree(const CalendarEvent& event, const EventLink& link) {
  if (!link.created) return event.google_event_id.empty();
  return event.google_event_id == link.google_event_id &&
         calendar_or_primary(event.google_calendar_id) == link.calendar_id;
}

EventLink link_from_columns(const CalendarEvent& event, const Clock& clock, const std::string& last_sync_at) {
  // Without an earlier sync, or with an edit since the last one, Google cannot be taken to know
  // the present fields. The link then records no agreed time.
  const bool unsent = last_sync_at.empty() || timestamp_newer(event.updated_at, last_sync_at);
  CalendarEvent at_google = event;
  // The stored rule is Google's as of the last pull, whatever has become of the fields since.
  if (unsent) read_rrule(at_google, event.rrule, clock);
  return {.event_id = event.id,
          .google_event_id = event.google_event_id,
          .calendar_id = calendar_or_primary(event.google_calendar_id),
          .created = true,
          .agreed_at = unsent ? "" : event.updated_at,
          .recurrence = recurrence_key(at_google, clock)};
}

}  // namespace

Result<std::vector<EventLink>> list_links(Database& db) {
  std::vector<EventLink> links;
  for (const std::string& row : TRY(db.kv_values_with_prefix(key_prefix))) {
    // A row that cannot be read is skipped, so one damaged link does not block the others.
    if (auto link = json::from_text<EventLink>(row)) links.push_back(std::move(*link));
  }
  return links;
}

Result<std::optional<EventLink>> find_link(Database& db, const std::string& event_id) {
  auto link = json::from_text<EventLink>(TRY(db.kv_get(key_prefix + event_id)).value_or(""));
  return link ? std::optional(std::move(*link)) : std::nullopt;
}

Result<void> store_link(Database& db, const EventLink& link) {
  return db.transaction([&]() -> Result<void> {
    TRY(write_row(db, link));
    // When the event was deleted in the meantime, the columns find nothing to write to. The
    // tombstone then keeps the id of an item that was sent, which would otherwise stay at Google
    // with nothing here to point at it.
    if (TRY(write_columns(db, link)) || !link.was_sent()) return {};
    return db.add_event_tombstone(link.google_event_id, link.calendar_id);
  });
}

Result<void> forget_link(Database& db, const std::string& event_id) {
  // The event's own columns are left alone. While they still name an item, the next reconciliation
  // builds a new row from them.
  return db.kv_delete(key_prefix + event_id);
}

Result<void> reconcile_links(Database& db, const Clock& clock, const std::string& last_sync_at) {
  return db.transaction([&]() -> Result<void> {
    std::map<std::string, EventLink> unclaimed;
    for (const EventLink& link : TRY(list_links(db))) unclaimed.emplace(link.event_id, link);

    std::set<std::string> edited;
    for (const CalendarEvent& event : TRY(db.list_events())) {
      // Extracting takes the link out of the map, so what remains after the loop are the links
      // whose event is gone.
      const auto stored = unclaimed.extract(event.id);
      if (!stored && is_blank(event.google_event_id)) continue;
      const EventLink link = stored ? stored.mapped() : link_from_columns(event, clock, last_sync_at);
      if (!stored) TRY(write_row(db, link));
      if (!columns_agree(event, link)) TRY(write_columns(db, link));
      // These items have a living event with an edit still to be sent, so they must not be deleted
      // below on account of a stale link.
      if (link.lacks_edit_of(event)) edited.insert(link.google_event_id);
    }

    std::map<std::string, std::string> buried_in;
    for (const auto& [google_event_id, calendar_id] : TRY(db.list_event_tombstones())) {
      // The event was saved again after its deletion.
      if (edited.contains(google_event_id)) TRY(db.delete_event_tombstone(google_event_id));
      buried_in[google_event_id] = calendar_id;
    }
    for (const auto& [event_id, link] : unclaimed) {
      if (!link.predecessor_id.empty() && !edited.contains(link.google_event_id) &&
          !buried_in.contains(link.predecessor_id)) {
        // An event that was replaced at Google may have left its earlier item behind, so that one
        // is buried too, unless it already is.
        TRY(db.add_event_tombstone(link.predecessor_id, link.predecessor_calendar));
        buried_in[link.predecessor_id] = link.predecessor_calendar;
      }
      if (!link.was_sent() || edited.contains(link.google_event_id)) {
        // Either nothing was sent, or another event now holds the item, so the row goes without a
        // tombstone.
        TRY(forget_link(db, event_id));
      } else if (buried_in[link.google_event_id] != link.calendar_id) {
        // The lookup gives an empty calendar when there is no tombstone, so this covers both a
        // missing one and one that names another calendar. If the tombstone says A and the link
        // says B, it is written again with B. The row itself stays.
        TRY(db.add_event_tombstone(link.google_event_id, link.calendar_id));
      }
    }
    return {};
  });
}

std::string new_google_event_id() {
  // 16 random bytes give 32 hex digits. These lie within Google's alphabet and never contain the
  // generation mark.
  return to_hex(random_bytes(root_size / 2));
}

Lineage Lineage::of(std::string_view google_event_id) {
  const auto sides = split_once(google_event_id, generation_mark);
  // A root of 32 digits followed by "v3" is read as generation 3, and its successor ends in "v4".
  if (sides && sides->first.size() == root_size) {
    if (const auto generation = parse_number<std::uint32_t>(sides->second)) {
      return {std::string(sides->first), *generation};
    }
  }
  // Any other id, even one from new_google_event_id, has its root made by hashing and starts at
  // generation 0. The result depends on the id alone, so each computer arrives at the same
  // successor, which ends in "v1".
  return {sha256_hex(google_event_id).substr(0, root_size), 0};
}

std::string Lineage::successor_id() const {
  return fmt::format("{}{}{}", root, generation_mark, generation + 1);
}

}  // namespace orvane
