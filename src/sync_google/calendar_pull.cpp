#include <algorithm>
#include <iterator>

#include "base/url.h"
#include "db/database.h"
#include "json/json.h"
#include "json/value.h"
#include "sync_google/calendar_run.h"
#include "sync_google/calendars.h"
#include "sync_google/event_body.h"
#include "sync_google/event_item.h"
#include "sync_google/timestamps.h"

namespace orvane {
namespace {

// A cancellation that may be a move into a calendar that could not be read.
struct WaitingCancellation {
  RemoteEvent cancelled;
  std::vector<std::string> unread_calendars;
  // Those in a row in which one of them still could not be read, the first included.
  int failing_runs = 1;
};

// What a run learnt but could not act on yet. Kept for the account's next runs, so that no calendar's token has to
// stay behind for it.
struct CalendarWaits {
  std::vector<WaitingCancellation> cancellations;
  // Events deleted here that were live in another calendar while their deletion kept failing: where to follow them
  // should Google answer that they are no longer where they were.
  std::vector<RemoteEvent> seen_after_deletion;
};

}  // namespace

// clang-format off
template <>
inline constexpr auto json::form<RemoteEvent> = json::record("RemoteEvent",
    json::field<&RemoteEvent::google_event_id>("google_event_id"),
    json::field<&RemoteEvent::calendar_id>("calendar_id"));
template <>
inline constexpr auto json::form<WaitingCancellation> = json::record("WaitingCancellation",
    json::field<&WaitingCancellation::cancelled>("cancelled"),
    json::field<&WaitingCancellation::unread_calendars>("unread_calendars"),
    json::field<&WaitingCancellation::failing_runs>("failing_runs"));
template <>
inline constexpr auto json::form<CalendarWaits> = json::record("CalendarWaits",
    json::field<&CalendarWaits::cancellations>("cancellations"),
    json::field<&CalendarWaits::seen_after_deletion>("seen_after_deletion"));
// clang-format on

namespace {

// Past this, a calendar that still cannot be read is taken to hide nothing.
constexpr int most_failing_runs = 3;

std::string waits_key(const std::string& account_id) {
  return "google_calendar_waits_" + account_id;
}

Result<CalendarWaits> read_waits(Database& db, const std::string& account_id) {
  return json::from_text<CalendarWaits>(TRY(db.kv_get(waits_key(account_id))).value_or("")).value_or(CalendarWaits());
}

Result<void> write_waits(Database& db, const std::string& account_id, const CalendarWaits& waits) {
  if (waits.cancellations.empty() && waits.seen_after_deletion.empty()) return db.kv_delete(waits_key(account_id));
  return db.kv_set(waits_key(account_id), json::to_text(waits));
}

// The original of a successor, met in this run.
struct TurnedUp {
  json::Value item;
  RemoteEvent remote;
  std::string event_id;
};

class Pull {
 public:
  Pull(CalendarRun& run, const std::vector<EventLink>& links, CalendarWaits waits)
      : run_(run), waits_(std::move(waits)) {
    for (const EventLink& link : links) events_of(link.google_event_id).insert(link.event_id);
  }

  Result<void> read_calendar(const std::string& calendar, std::string token) {
    tried_.insert(calendar);
    PageTrail pages = run_.http.page_trail();
    bool started_over = false;
    while (true) {
      std::string url = events_url(calendar) + "?singleEvents=false&maxResults=250&showDeleted=true";
      if (!token.empty()) url += "&syncToken=" + percent_encode(token);
      auto reply = run_.http.get(with_page_token(url, pages.token()));
      const int status = reply ? reply->status : 0;
      if (status == 410 && !std::exchange(started_over, true)) {
        token.clear();
        pages = run_.http.page_trail();
        continue;
      }
      const auto page = read_page(std::move(reply), calendar);
      if (!TRY(run_.went_well(page))) {
        // A calendar that this account does not have hides nothing.
        if (status != 404) partly_read_.insert(calendar);
        return {};
      }
      for (const json::Value& item : json::array_member(*page, "items")) take_item(item, calendar);

      const auto next_page = json::text_member(*page, "nextPageToken");
      const std::string next_token = json::text_member(*page, "nextSyncToken").value_or("");
      if (!next_page && !next_token.empty()) new_tokens_[calendar] = next_token;
      const auto more = pages.go_on(*page, failure_texts(calendar));
      if (!TRY(run_.went_well(more))) {
        partly_read_.insert(calendar);
        return {};
      }
      if (!*more) return {};
    }
  }

  void relink_turned_up() {
    relinking_ = true;
    for (const TurnedUp& turned : std::exchange(turned_up_, {})) {
      bool saved = false;
      const auto outcome = run_.db.transaction([&] { return relink(turned).map([&](bool any) { saved = any; }); });
      run_.counts.pulled += outcome && saved;
      if (!outcome) note_unsaved(turned.item, turned.remote, outcome.error());
    }
    relinking_ = false;
  }

  // A deletion that Google now answers as gone from its calendar goes after the event where an earlier run saw it.
  void follow_moved_deletions() {
    for (const RemoteEvent& seen : std::exchange(waits_.seen_after_deletion, {})) {
      const auto deletion = run_.unsettled_deletions.find(seen.google_event_id);
      if (deletion == run_.unsettled_deletions.end()) {
        // A deletion made while this run went on is sent only by the next.
        if (is_buried(seen.google_event_id)) remember_seen_after_deletion(seen);
        continue;
      }
      if (deletion->second.calendar_id == seen.calendar_id) continue;
      if (!run_.db.transaction([&] { return follow_deleted(seen, deletion->second); })) {
        remember_seen_after_deletion(seen);
      }
    }
  }

  void apply_cancellations() {
    std::set<RemoteEvent> known;
    for (WaitingCancellation& earlier : std::exchange(waits_.cancellations, {})) {
      known.insert(earlier.cancelled);
      // A deletion made here is owed until Google has deleted the event wherever it went, so only a calendar that
      // was read settles it, however long that takes. The rule of the runs is for cancellations from Google.
      const bool owed_here = deleted_here(earlier.cancelled);
      std::erase_if(earlier.unread_calendars, [&](const std::string& calendar) {
        return owed_here ? was_read(calendar) : !partly_read_.contains(calendar);
      });
      if (!earlier.unread_calendars.empty() && (owed_here || ++earlier.failing_runs < most_failing_runs)) {
        waits_.cancellations.push_back(std::move(earlier));
      } else {
        // Had it turned up in one of them, its event would be linked there by now, and stay.
        settle(earlier.cancelled);
      }
    }
    for (const RemoteEvent& vanished : std::exchange(run_.vanished, {})) {
      if (known.contains(vanished) || (events_of(vanished.google_event_id).empty() && !deleted_here(vanished))) {
        continue;
      }
      // It may have moved to a calendar that could not be read.
      std::vector<std::string> unread;
      std::ranges::copy_if(partly_read_, std::back_inserter(unread),
                           [&](const std::string& calendar) { return calendar != vanished.calendar_id; });
      if (unread.empty()) {
        settle(vanished);
      } else {
        waits_.cancellations.push_back({vanished, std::move(unread)});
      }
    }
  }

  // Should they not be kept, what they wait for has to be read again.
  void keep_waits() {
    if (write_waits(run_.db, run_.account_id, waits_)) return;
    for (const WaitingCancellation& waiting : waits_.cancellations)
      to_read_again_.insert(waiting.cancelled.calendar_id);
    for (const RemoteEvent& seen : waits_.seen_after_deletion) to_read_again_.insert(seen.calendar_id);
  }

  void advance(SyncTokens& tokens) const {
    for (const auto& [calendar, token] : new_tokens_) {
      if (!partly_read_.contains(calendar) && !to_read_again_.contains(calendar)) tokens[calendar] = token;
    }
    for (const std::string& calendar : to_start_over_) tokens.erase(calendar);
  }

 private:
  static FailureTexts failure_texts(const std::string& calendar) {
    return {"Lỗi tải lịch Google (" + calendar + "): {}", "Không thể tải lịch Google '" + calendar + "' (HTTP {})."};
  }

  static GoogleResult<json::Value> read_page(Result<HttpResponse> reply, const std::string& calendar) {
    auto page = json::parse(TRY(successful_body(std::move(reply), failure_texts(calendar))));
    if (!page) return fail("Lỗi đọc dữ liệu lịch Google ({}): {}", calendar, page.error());
    return GoogleResult<json::Value>(tl::in_place, std::move(*page));
  }

  void settle(const RemoteEvent& vanished) {
    bool removed = false;
    const auto outcome = run_.db.transaction([&] { return cancel(vanished).map([&](bool gone) { removed = gone; }); });
    run_.counts.deleted += outcome && removed;
    if (outcome) return;
    run_.warnings.push_back(
        fmt::format("Không thể xóa sự kiện {} đã hủy trên Google: {}", vanished.google_event_id, outcome.error()));
    to_read_again_.insert(vanished.calendar_id);
  }

  std::set<std::string>& events_of(const std::string& google_event_id) {
    return events_by_root_[Lineage::of(google_event_id).root];
  }

  void take_item(const json::Value& item, const std::string& calendar) {
    const RemoteEvent remote{json::text_member(item, "id").value_or(""), calendar};
    const bool is_instance = !json::text_member(item, "recurringEventId").value_or("").empty();
    if (remote.google_event_id.empty() || is_instance || mirror_key_of(item)) return;
    std::erase(waits_.seen_after_deletion, remote);
    if (is_cancelled(item)) {
      run_.vanished.insert(remote);
      return;
    }
    run_.vanished.erase(remote);
    std::erase_if(waits_.cancellations,
                  [&](const WaitingCancellation& waiting) { return waiting.cancelled == remote; });

    bool saved = false;
    const auto outcome =
        run_.db.transaction([&] { return take_live(item, remote).map([&](bool any) { saved = any; }); });
    run_.counts.pulled += outcome && saved;
    if (!outcome) note_unsaved(item, remote, outcome.error());
  }

  // Its calendar is read again.
  void note_unsaved(const json::Value& item, const RemoteEvent& remote, const std::string& error) {
    run_.warnings.push_back(fmt::format("Không thể lưu sự kiện '{}' tải từ Google: {}",
                                        json::text_member(item, "summary").value_or(remote.google_event_id), error));
    partly_read_.insert(remote.calendar_id);
  }

  // Whether an event was saved.
  Result<bool> take_live(const json::Value& item, const RemoteEvent& remote) {
    const auto deletion = run_.unsettled_deletions.find(remote.google_event_id);
    if (deletion != run_.unsettled_deletions.end()) {
      TRY(follow_deleted(remote, deletion->second));
      return false;
    }
    std::set<std::string>& known = events_of(remote.google_event_id);
    std::set<std::string> event_ids;
    for (const std::string& event_id : known) {
      if (TRY(claims(event_id, remote))) event_ids.insert(event_id);
    }
    if (event_ids.empty()) known.insert(*event_ids.insert(local_id_for(remote.google_event_id)).first);
    bool saved = false;
    for (const std::string& event_id : event_ids) saved |= TRY(update_event(event_id, item, remote));
    return saved;
  }

  // A later generation is an edit that outlived a deletion at Google, which a deletion here does not reach.
  Result<bool> claims(const std::string& event_id, const RemoteEvent& remote) {
    const auto link = TRY(find_link(run_.db, event_id));
    if (!link || TRY(run_.db.find_event(event_id))) return true;
    return Lineage::of(remote.google_event_id).generation <= Lineage::of(link->google_event_id).generation;
  }

  EventLink link_to(const RemoteEvent& remote, EventLink link) const {
    link.account_id = run_.account_id;
    link.calendar_id = remote.calendar_id;
    link.created = true;
    if (Lineage::of(remote.google_event_id).generation < Lineage::of(link.google_event_id).generation ||
        remote.google_event_id == link.predecessor_id) {
      link = without_predecessor(std::move(link));
    }
    link.google_event_id = remote.google_event_id;
    return link;
  }

  // An event that the user has deleted stays deleted, also when Google has moved it meanwhile.
  Result<void> follow_deleted(const RemoteEvent& remote, UnsettledDeletion& deletion) {
    if (deletion.calendar_id == remote.calendar_id) return {};
    if (!deletion.was_not_there) {
      // This may be a guest's copy, which is not ours to delete. The answer to the deletion will tell.
      remember_seen_after_deletion(remote);
      return {};
    }
    // Its links and with them the tombstone go where it went, so that the deletion is owed there.
    std::vector<EventLink> buried;
    for (const std::string& event_id : events_of(remote.google_event_id)) {
      auto link = TRY(find_link(run_.db, event_id));
      if (link && link->google_event_id == remote.google_event_id && !TRY(run_.db.find_event(event_id))) {
        buried.push_back(std::move(*link));
      }
    }
    if (buried.empty()) buried.push_back({.event_id = local_id_for(remote.google_event_id)});
    for (const EventLink& link : buried) TRY(store_link(run_.db, link_to(remote, link)));
    deletion = {remote.calendar_id};
    run_.can_send_more = true;
    return {};
  }

  // Should the tombstones not be read, it is taken to be. When the event's columns held no id, as after a page saved a
  // copy from before they were written, its deletion leaves only the link, which the next run makes a tombstone of.
  bool is_buried(const std::string& google_event_id) {
    const auto tombstones = run_.db.list_event_tombstones();
    if (!tombstones || std::ranges::any_of(*tombstones, [&](const EventTombstone& tombstone) {
          return tombstone.google_event_id == google_event_id;
        })) {
      return true;
    }
    return std::ranges::any_of(events_of(google_event_id), [&](const std::string& event_id) {
      const auto link = find_link(run_.db, event_id);
      const auto local = run_.db.find_event(event_id);
      return !link || !local || (*link && (*link)->google_event_id == google_event_id && !*local);
    });
  }

  bool was_read(const std::string& calendar) const {
    return tried_.contains(calendar) && !partly_read_.contains(calendar);
  }

  bool deleted_here(const RemoteEvent& vanished) const {
    const auto deletion = run_.unsettled_deletions.find(vanished.google_event_id);
    return deletion != run_.unsettled_deletions.end() && deletion->second.was_not_there &&
           deletion->second.calendar_id == vanished.calendar_id;
  }

  Result<bool> update_event(const std::string& event_id, const json::Value& item, const RemoteEvent& remote) {
    const auto stored = TRY(find_link(run_.db, event_id));
    const auto local = TRY(run_.db.find_event(event_id));
    if (stored && !run_.may_take_over(*stored)) return false;
    EventLink link = link_to(remote, stored.value_or(EventLink{.event_id = event_id}));
    const bool relinked =
        !stored || !stored->created || RemoteEvent{stored->google_event_id, stored->calendar_id} != remote;
    if (stored && stored->was_sent() &&
        Lineage::of(remote.google_event_id).generation > Lineage::of(stored->google_event_id).generation &&
        !was_cancelled({stored->google_event_id, stored->calendar_id})) {
      // Another computer's successor of an original that is alive here: one of the two goes, and if it is the
      // successor, this computer has to find the original again.
      link.predecessor_id = stored->google_event_id;
      link.predecessor_calendar = stored->calendar_id;
      link.predecessor_digest = stored->google_digest;
      link.predecessor_seen = true;
    }

    const bool is_predecessor =
        stored && stored->was_sent() &&
        Lineage::of(remote.google_event_id).generation < Lineage::of(stored->google_event_id).generation;
    if (is_predecessor && local && !relinking_) {
      // Which of the two versions stays, Google tells only once the successor's changes of this run are in too.
      turned_up_.push_back({item, remote, event_id});
      return false;
    }
    if (stored && !local) {  // deleted since the run began, or its deletion is still owed
      if (is_predecessor) {
        // The same event, which had moved and not gone: the deletion goes after it too.
        run_.can_send_more = true;
        return run_.db.add_event_tombstone(remote.google_event_id, remote.calendar_id).map([] { return false; });
      }
      if (relinked) remember_seen_after_deletion(remote);
      return false;
    }
    link.google_updated = json::text_member(item, "updated").value_or("");
    link.google_digest = digest_of_google_item(item, run_.clock);
    if (is_predecessor && calendar_event_from_google_item(item, run_.clock)) {
      // It had moved, not gone, and turns up after its successor went out. The event goes back to it, the
      // successor goes, and of the two versions the one that reached Google last stays.
      TRY(run_.db.add_event_tombstone(stored->google_event_id, stored->calendar_id));
      run_.unsettled_deletions[stored->google_event_id] = {stored->calendar_id};
      run_.can_send_more = true;
      if (!edited_after(item, *stored)) {
        link.agreed_at.clear();
        link.recurrence.reset();
      }
    }
    if (local && (!is_google_pushable_event(*local) || link.lacks_edit_of(*local))) {
      run_.can_send_more |= relinked && is_google_pushable_event(*local);
      const bool took_rule = is_google_pushable_event(*local) && TRY(take_rule_of(*local, item, link));
      TRY(store_link(run_.db, link));
      return took_rule;
    }

    const auto event = local ? updated_from_google_item(*local, item, link.conference, run_.clock)
                             : calendar_event_from_google_item(item, run_.clock);
    if (!event) return false;
    link.agreed_at = event->updated_at;
    link.recurrence = recurrence_key(*event, run_.clock);
    link.conference = conference_link(item);
    TRY(run_.db.save_event(*event, true));
    TRY(store_link(run_.db, link));
    return true;
  }

  // The patch of an edit that is still owed carries the rule only if the edit changed it, and so leaves the rule that
  // Google has. When that is no longer the one the edit began from, the edit takes it, as it would from the echo.
  // Whether the event was saved.
  Result<bool> take_rule_of(const CalendarEvent& local, const json::Value& item, EventLink& link) {
    const auto theirs = calendar_event_from_google_item(item, run_.clock);
    if (!theirs || !link.recurrence) return false;
    const std::string at_google = recurrence_key(*theirs, run_.clock);
    const std::string began_from = *std::exchange(link.recurrence, at_google);
    if (at_google == began_from || recurrence_key(local, run_.clock) != began_from) return false;
    TRY(run_.db.save_event(with_rule_of(local, *theirs), true));
    return true;
  }

  // The original of a successor, met in this run. A cancelled successor is a deletion of the pair, which an edit that
  // it did not see outlives: an unsent one here, or one of the original made after the successor.
  Result<bool> relink(const TurnedUp& turned) {
    const auto stored = TRY(find_link(run_.db, turned.event_id));
    const auto local = TRY(run_.db.find_event(turned.event_id));
    if (!stored || !local || !was_cancelled({stored->google_event_id, stored->calendar_id}) ||
        stored->lacks_edit_of(*local) || !is_google_pushable_event(*local)) {
      return update_event(turned.event_id, turned.item, turned.remote);
    }
    if (edited_after(turned.item, *stored)) return update_event(turned.event_id, turned.item, turned.remote);
    // The event goes, and its deletion is owed to the original, which the link now stands for.
    TRY(run_.db.delete_events_by_google_id(stored->google_event_id));
    TRY(store_link(run_.db, link_to(turned.remote, *stored)));
    run_.can_send_more = true;
    ++run_.counts.deleted;
    return false;
  }

  // A move changes `updated` and nothing else, so only an edit of the original counts against its successor.
  bool edited_after(const json::Value& original, const EventLink& successor) const {
    return timestamp_newer(json::text_member(original, "updated").value_or(""), successor.google_updated) &&
           digest_of_google_item(original, run_.clock) != successor.predecessor_digest;
  }

  // In this run, or in an earlier one that waits for the calendars it may have moved to.
  bool was_cancelled(const RemoteEvent& remote) const {
    return run_.vanished.contains(remote) ||
           std::ranges::any_of(waits_.cancellations,
                               [&](const WaitingCancellation& waiting) { return waiting.cancelled == remote; });
  }

  static EventLink without_predecessor(EventLink link) {
    link.predecessor_id.clear();
    link.predecessor_calendar.clear();
    link.predecessor_digest.clear();
    link.predecessor_seen = false;
    return link;
  }

  void remember_seen_after_deletion(const RemoteEvent& remote) {
    auto& seen = waits_.seen_after_deletion;
    if (std::ranges::find(seen, remote) == seen.end()) seen.push_back(remote);
  }

  // Whether an event was removed, here or by a deletion of ours that it settles.
  Result<bool> cancel(const RemoteEvent& vanished) {
    const bool settles_deletion = deleted_here(vanished);
    bool any_to_remove = false;
    for (const std::string& event_id : events_of(vanished.google_event_id)) {
      const auto link = TRY(find_link(run_.db, event_id));
      const auto local = TRY(run_.db.find_event(event_id));
      if (!link || !run_.may_take_over(*link)) continue;
      if (link->predecessor_seen && RemoteEvent{link->predecessor_id, link->predecessor_calendar} == vanished) {
        // The original is gone after all, so the successor stands alone.
        TRY(store_link(run_.db, without_predecessor(*link)));
        continue;
      }
      if (RemoteEvent{link->google_event_id, link->calendar_id} != vanished) continue;
      if (!local) {
        if (settles_deletion) TRY(forget_link(run_.db, event_id));
        continue;
      }
      if (link->predecessor_seen) {
        // The other computer let the original stay. Its calendar is read again from the start for the version that
        // Google keeps, unless an edit here is still owed to it.
        EventLink back = without_predecessor(*link);
        back.google_event_id = link->predecessor_id;
        back.calendar_id = link->predecessor_calendar;
        back.google_digest = link->predecessor_digest;
        TRY(store_link(run_.db, back));
        to_start_over_.insert(back.calendar_id);
        run_.can_send_more |= link->lacks_edit_of(*local);
        continue;
      }

      if (is_google_pushable_event(*local) && !link->lacks_edit_of(*local)) {
        // After a creation whose reply was lost, the columns are still empty.
        TRY(run_.db.set_event_google_link(event_id, vanished.google_event_id, vanished.calendar_id));
        TRY(forget_link(run_.db, event_id));
        any_to_remove = true;
      } else {
        // Google did not have this version, so it is only unlinked, and will be sent as a new event if it may be.
        const std::string next_id = Lineage::of(vanished.google_event_id).successor_id();
        TRY(store_link(run_.db, {.event_id = event_id,
                                 .google_event_id = next_id,
                                 .predecessor_id = vanished.google_event_id,
                                 .predecessor_calendar = vanished.calendar_id,
                                 .predecessor_digest = link->google_digest}));
      }
    }
    if (any_to_remove) TRY(run_.db.delete_events_by_google_id(vanished.google_event_id));
    if (settles_deletion) TRY(run_.db.delete_event_tombstone(vanished.google_event_id));
    return any_to_remove || settles_deletion;
  }

  CalendarRun& run_;
  CalendarWaits waits_;
  std::vector<TurnedUp> turned_up_;
  bool relinking_ = false;
  // Ids of local events. More than one only when copies of an event have come by other ways as well.
  std::map<std::string, std::set<std::string>> events_by_root_;
  SyncTokens new_tokens_;
  // Calendars with changes that are unknown, and calendars with changes that are known but had to wait.
  std::set<std::string> partly_read_;
  // Calendars of the selection, read or not.
  std::set<std::string> tried_;
  std::set<std::string> to_read_again_;
  // Calendars whose token has gone past an event that has to be read again.
  std::set<std::string> to_start_over_;
};

}  // namespace

Result<void> pull_calendars(CalendarRun& run, const std::vector<std::string>& calendars, SyncTokens& tokens) {
  Pull pull(run, TRY(list_links(run.db)), TRY(read_waits(run.db, run.account_id)));
  for (const std::string& calendar : calendars) {
    const auto token = tokens.find(calendar);
    TRY(pull.read_calendar(calendar, token == tokens.end() ? "" : token->second));
  }
  pull.relink_turned_up();
  pull.follow_moved_deletions();
  pull.apply_cancellations();
  pull.keep_waits();
  pull.advance(tokens);
  return {};
}

}  // namespace orvane
