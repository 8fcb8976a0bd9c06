#pragma once

#include <map>
#include <set>

#include "sync_google/calendar_sync.h"
#include "sync_google/event_links.h"

// The steps of sync_google_calendar_events, and what they share. Pages go on saving and deleting while they run, so a
// step reads an event again under the lock at the moment it acts on it.
namespace orvane {

// By calendar id.
using SyncTokens = std::map<std::string, std::string>;

// One id can stand in several calendars: a move keeps it, and so does an invitation.
struct RemoteEvent {
  std::string google_event_id;
  std::string calendar_id;
  auto operator<=>(const RemoteEvent&) const = default;
};

// A deletion that Google did not carry out in this run. Its tombstone is still there.
struct UnsettledDeletion {
  std::string calendar_id;
  // Google answered that the event is not in that calendar, where it may have moved from. Otherwise the request
  // failed.
  bool was_not_there = false;
};

struct CalendarRun {
  Database& db;
  const Clock& clock;
  const GoogleHttp& http;
  std::string account_id;
  std::set<std::string> connected_accounts;
  std::vector<std::string>& warnings;

  CalendarCounts counts;
  // By Google id.
  std::map<std::string, UnsettledDeletion> unsettled_deletions;
  // Cancelled or moved away: which of the two is known only when every calendar has been read.
  std::set<RemoteEvent> vanished;
  // The pull has learnt where an edit or a deletion that is still owed has to go.
  bool can_send_more = false;

  bool owns(const EventLink& link) const { return link.account_id.empty() || link.account_id == account_id; }
  // An account that has been disconnected leaves its events to whoever else can see them.
  bool may_take_over(const EventLink& link) const {
    return owns(link) || !connected_accounts.contains(link.account_id);
  }

  // Notes a failed request as a warning. Only a 401 is an error, which ends the run.
  template <typename T>
  Result<bool> went_well(const GoogleResult<T>& outcome) {
    if (outcome) return true;
    if (outcome.error().is_auth_error) return fail(std::string(reconnect_text));
    warnings.push_back(outcome.error().text);
    return false;
  }
};

Result<void> send_deletions(CalendarRun& run);
Result<void> send_edits(CalendarRun& run);
Result<void> send_new_events(CalendarRun& run, const std::string& target_calendar);

// A calendar's token moves only when all of its changes have been taken in.
Result<void> pull_calendars(CalendarRun& run, const std::vector<std::string>& calendars, SyncTokens& tokens);

}  // namespace orvane
