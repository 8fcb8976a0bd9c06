/*
 * Keeps a calendar's events in a map ordered by the number of their last change, at most one entry
 * per event. Writes pass through `normalize` and then `put`, which moves the event to a new number
 * at the end, so `list` can serve a full listing, a further page or the changes since a sync token
 * by starting after some number. Removed events stay as cancelled entries, so that clients can
 * learn of the removal. The public operations take the shared lock; `find` and `put` rely on their
 * caller for it.
 */
#include "google_stand_in/calendar.h"

#include <algorithm>

#include "base/text.h"
#include "platform/crypto.h"

namespace orvane::stand_in {
namespace {

bool is_cancelled(const json::Value& item) {
  return json::text_member(item, "status") == "cancelled";
}

bool is_valid_id(const std::string& id) {
  // The generated ids pass too: 13 random bytes make 26 hex digits.
  return id.size() >= 5 && id.size() <= 1024 && id.find_first_not_of("0123456789abcdefghijklmnopqrstuv") == id.npos;
}

// Times come back in the calendar's zone, not as they were sent. Here that is UTC.
Result<Instant> normalize_time(json::Value& side, bool is_series) {
  const auto date = Date::parse(json::text_member(side, "date").value_or(""));
  const auto time = LocalTime::parse_rfc3339(json::text_member(side, "dateTime").value_or(""));
  // Equal answers from `contains` mean that both or neither are given, and either is refused. The
  // second test catches text that does not parse.
  if (side.contains("date") == side.contains("dateTime") || (!date && !time)) return fail("Invalid start time.");
  if (date) return LocalTime{*date}.instant();
  if (is_series && !side.contains("timeZone")) return fail("Missing time zone definition.");
  // For example "2024-05-01T09:00:00+07:00" becomes "2024-05-01T02:00:00Z".
  side["dateTime"] = LocalTime::at(time->instant(), 0).format("%Y-%m-%dT%H:%M:%SZ");
  return time->instant();
}

Result<void> normalize_reminders(json::Value& item) {
  if (!item.contains("reminders")) item["reminders"] = {{"useDefault", true}};
  json::Value& reminders = item["reminders"];
  const auto overrides = json::array_member(reminders, "overrides");
  if (overrides.empty()) reminders.erase("overrides");
  for (const json::Value& entry : overrides) {
    const std::int64_t minutes = json::integer_member(entry, "minutes").value_or(-1);
    // A missing or non-integer value has become -1 and is refused here as well. The upper limit is
    // four weeks: 28 days of 1,440 minutes.
    if (minutes < 0 || minutes > 40'320) return fail("Invalid reminder.");
    if (json::bool_member(reminders, "useDefault") == true) return fail("Cannot specify both.");
  }
  return {};
}

Result<void> normalize(json::Value& item) {
  // Empty members are dropped so that an event with an empty text equals one without it, which the
  // comparisons in `patch` depend on.
  for (const char* name : {"description", "location"}) {
    if (json::text_member(item, name) == "") item.erase(name);
  }
  if (json::array_member(item, "recurrence").empty()) item.erase("recurrence");
  const bool is_series = item.contains("recurrence");
  const Instant start = TRY(normalize_time(item["start"], is_series));
  // An end equal to the start passes; only an earlier one is refused.
  if (TRY(normalize_time(item["end"], is_series)) < start) return fail("The specified time range is empty.");
  if (item["start"].contains("date") != item["end"].contains("date")) return fail("Invalid end time.");
  return normalize_reminders(item);
}

std::string stamp(const Clock& clock) {
  return replace_all(LocalTime::at(clock.now(), 0).rfc3339(), "+00:00", "Z");
}

}  // namespace

std::map<std::uint64_t, json::Value>::iterator Calendar::find(const std::string& event_id) {
  // The map is ordered by change, not by event, so this looks through all entries, cancelled ones
  // included.
  return std::ranges::find_if(items_, [&](const auto& entry) { return entry.second["id"] == event_id; });
}

void Calendar::put(json::Value item) {
  // Taking the old entry out first keeps one entry per event: one at 3, changed when the count is
  // 7, is afterwards found only at 8. Iterators to the old entry are invalid from here on.
  if (const auto old = find(item["id"]); old != items_.end()) items_.erase(old);
  items_.emplace(++changes_, std::move(item));
}

ServerReply Calendar::insert(json::Value body) {
  const std::lock_guard held(*lock_);
  const std::string event_id = json::text_member(body, "id").value_or(to_hex(random_bytes(13)));
  if (!is_valid_id(event_id)) return api_error(400, "Invalid resource id value.");
  if (const auto valid = normalize(body); !valid) return api_error(400, valid.error());
  // Cancelled entries count, so the id of a removed event cannot be inserted again.
  if (find(event_id) != items_.end()) return api_error(409, "The requested identifier already exists.");
  body.update({{"id", event_id}, {"status", "confirmed"}, {"updated", stamp(*clock_)}});
  put(body);
  return reply_with(body);
}

ServerReply Calendar::patch(const std::string& event_id, const json::Value& changes) {
  const std::lock_guard held(*lock_);
  const auto stored = find(event_id);
  if (stored == items_.end()) return api_error(404, "Not Found");
  // A copy, as `put` will erase the stored entry and the comparisons below need the earlier state.
  json::Value before = stored->second;
  if (is_cancelled(before)) return reply_with(before);

  json::Value item = before;
  item.merge_patch(changes);
  if (const auto valid = normalize(item); !valid) return api_error(400, valid.error());
  // A patch without effect uses up no change number, so it does not show up in the next sync.
  if (item == before) return reply_with(item);
  // With the reminders made equal, any remaining difference is a real edit. A change of reminders
  // alone is stored and synced, but leaves `updated` as it was.
  before["reminders"] = item["reminders"];
  if (item != before) item["updated"] = stamp(*clock_);
  put(item);
  return reply_with(item);
}

ServerReply Calendar::remove(const std::string& event_id) {
  const std::lock_guard held(*lock_);
  const auto stored = find(event_id);
  if (stored == items_.end()) return api_error(404, "Not Found");
  if (is_cancelled(stored->second)) return api_error(410, "Resource has been deleted");
  // Only the id and the status survive; the rest of the event is gone.
  put({{"id", event_id}, {"status", "cancelled"}});
  return {204};
}

void Calendar::move(const std::string& event_id, Calendar& destination) {
  const std::lock_guard held(*lock_);
  // The event must exist here, as the iterator is used unchecked. `destination` must share this
  // lock, since its `put` takes none.
  json::Value item = find(event_id)->second;
  item["updated"] = stamp(*clock_);
  destination.put(std::move(item));
  remove(event_id);
}

void Calendar::expire_sync_tokens() {
  const std::lock_guard held(*lock_);
  // Raising the count as well makes even the newest token too old: at 5 changes a client may hold
  // 5, and the limit becomes 6.
  oldest_token_ = ++changes_;
}

ServerReply Calendar::list(const Call& call, std::size_t page_size) const {
  const std::lock_guard held(*lock_);
  const std::string prefix = id + "+/=";
  const auto number_in = [&](const std::string& token) {
    return token.starts_with(prefix) ? parse_number<std::uint64_t>(token.substr(prefix.size())) : std::nullopt;
  };
  const auto since = number_in(call["syncToken"]);
  // An empty optional compares as less than any number, so a malformed token, or one with another
  // calendar's id, is refused like an expired one.
  if (!call["syncToken"].empty() && !(since >= oldest_token_)) return api_error(410, "Sync token is no longer valid.");

  json::Value page{{"items", json::Value::array()}};
  // The page token wins, as it is further along than the sync token sent with it. Change numbers
  // start at 1, so 0 means from the beginning.
  std::uint64_t seen = number_in(call["pageToken"]).value_or(since.value_or(0));
  auto next = items_.upper_bound(seen);
  // The page size limits the entries visited, not those returned, so a page may be short or even
  // empty and still have a successor.
  for (; next != items_.end() && page_size-- > 0; ++next) {
    if (since || call["showDeleted"] == "true" || !is_cancelled(next->second)) page["items"].push_back(next->second);
    seen = next->first;
  }
  if (next == items_.end()) {
    // Uses `changes_` and not the last number seen: after `expire_sync_tokens` the count is above
    // every entry, and a token with the last entry's number would be refused at once.
    page["nextSyncToken"] = prefix + std::to_string(changes_);
  } else {
    page["nextPageToken"] = prefix + std::to_string(seen);
  }
  return reply_with(page);
}

std::vector<json::Value> Calendar::events() const {
  const std::lock_guard held(*lock_);
  std::vector<json::Value> live;
  for (const auto& [change, item] : items_) {
    if (!is_cancelled(item)) live.push_back(item);
  }
  return live;
}

}  // namespace orvane::stand_in
