#include <algorithm>

#include "base/url.h"
#include "db/database.h"
#include "json/value.h"
#include "sync_google/calendar_run.h"
#include "sync_google/calendars.h"
#include "sync_google/event_body.h"
#include "sync_google/event_item.h"

namespace orvane {
namespace {

class Pull {
 public:
  Pull(CalendarRun& run, const std::vector<EventLink>& links) : run_(run) {
    for (const EventLink& link : links) events_of(link.google_event_id).insert(link.event_id);
  }

  Result<void> read_calendar(const std::string& calendar, std::string token) {
    std::string page_token;
    bool started_over = false;
    while (true) {
      std::string url = events_url(calendar) + "?singleEvents=false&maxResults=250&showDeleted=true";
      if (!token.empty()) url += "&syncToken=" + percent_encode(token);
      auto reply = run_.http.get(with_page_token(url, page_token));
      const int status = reply ? reply->status : 0;
      if (status == 410 && !std::exchange(started_over, true)) {
        token.clear();
        page_token.clear();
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
      page_token = next_page.value_or("");
      if (page_token.empty()) return {};
    }
  }

  void apply_cancellations() {
    for (const RemoteEvent& vanished : std::exchange(run_.vanished, {})) {
      if (events_of(vanished.google_event_id).empty()) continue;
      // It may have moved to a calendar that could not be read.
      if (partly_read_.size() > partly_read_.count(vanished.calendar_id)) {
        to_read_again_.insert(vanished.calendar_id);
        continue;
      }
      bool removed = false;
      const auto outcome =
          run_.db.transaction([&] { return cancel(vanished).map([&](bool gone) { removed = gone; }); });
      run_.counts.deleted += outcome && removed;
      if (outcome) continue;
      run_.warnings.push_back(
          fmt::format("Không thể xóa sự kiện {} đã hủy trên Google: {}", vanished.google_event_id, outcome.error()));
      to_read_again_.insert(vanished.calendar_id);
    }
  }

  void advance(SyncTokens& tokens) const {
    for (const auto& [calendar, token] : new_tokens_) {
      if (!partly_read_.contains(calendar) && !to_read_again_.contains(calendar)) tokens[calendar] = token;
    }
  }

 private:
  static GoogleResult<json::Value> read_page(Result<HttpResponse> reply, const std::string& calendar) {
    const FailureTexts texts{"Lỗi tải lịch Google (" + calendar + "): {}",
                             "Không thể tải lịch Google '" + calendar + "' (HTTP {})."};
    auto page = json::parse(TRY(successful_body(std::move(reply), texts)));
    if (!page) return fail("Lỗi đọc dữ liệu lịch Google ({}): {}", calendar, page.error());
    return GoogleResult<json::Value>(tl::in_place, std::move(*page));
  }

  std::set<std::string>& events_of(const std::string& google_event_id) {
    return events_by_root_[Lineage::of(google_event_id).root];
  }

  void take_item(const json::Value& item, const std::string& calendar) {
    const RemoteEvent remote{json::text_member(item, "id").value_or(""), calendar};
    const bool is_instance = !json::text_member(item, "recurringEventId").value_or("").empty();
    if (remote.google_event_id.empty() || is_instance || mirror_key_of(item)) return;
    if (is_cancelled(item)) {
      run_.vanished.insert(remote);
      return;
    }
    run_.vanished.erase(remote);

    bool saved = false;
    const auto outcome =
        run_.db.transaction([&] { return take_live(item, remote).map([&](bool any) { saved = any; }); });
    run_.counts.pulled += outcome && saved;
    if (outcome) return;
    run_.warnings.push_back(fmt::format("Không thể lưu sự kiện '{}' tải từ Google: {}",
                                        json::text_member(item, "summary").value_or(remote.google_event_id),
                                        outcome.error()));
    partly_read_.insert(calendar);
  }

  // Whether an event was saved.
  Result<bool> take_live(const json::Value& item, const RemoteEvent& remote) {
    const auto deletion = run_.unsettled_deletions.find(remote.google_event_id);
    if (deletion != run_.unsettled_deletions.end()) {
      TRY(follow_deleted(remote, deletion->second));
      return false;
    }
    std::set<std::string>& event_ids = events_of(remote.google_event_id);
    if (event_ids.empty()) event_ids.insert(local_id_for(remote.google_event_id));
    bool saved = false;
    for (const std::string& event_id : event_ids) saved |= TRY(update_event(event_id, item, remote));
    return saved;
  }

  EventLink link_to(const RemoteEvent& remote, EventLink link) const {
    link.account_id = run_.account_id;
    link.google_event_id = remote.google_event_id;
    link.calendar_id = remote.calendar_id;
    link.created = true;
    return link;
  }

  // An event that the user has deleted stays deleted, also when Google has moved it meanwhile.
  Result<void> follow_deleted(const RemoteEvent& remote, const UnsettledDeletion& deletion) {
    if (deletion.calendar_id == remote.calendar_id) return {};
    if (!deletion.was_not_there) {
      // This may be a guest's copy, which is not ours to delete. The answer to the deletion will tell.
      to_read_again_.insert(remote.calendar_id);
      return {};
    }
    run_.can_send_more = true;
    return store_link(run_.db, link_to(remote, {.event_id = local_id_for(remote.google_event_id)}));
  }

  Result<bool> update_event(const std::string& event_id, const json::Value& item, const RemoteEvent& remote) {
    const auto stored = TRY(find_link(run_.db, event_id));
    const auto local = TRY(run_.db.find_event(event_id));
    if (stored && !run_.may_take_over(*stored)) return false;
    EventLink link = link_to(remote, stored.value_or(EventLink{.event_id = event_id}));
    const bool relinked =
        !stored || !stored->created || RemoteEvent{stored->google_event_id, stored->calendar_id} != remote;

    if (stored && !local) {  // deleted since the run began
      if (relinked) to_read_again_.insert(remote.calendar_id);
      return false;
    }
    if (stored && stored->was_sent() &&
        Lineage::of(remote.google_event_id).generation < Lineage::of(stored->google_event_id).generation) {
      return false;
    }
    if (local && (!is_google_pushable_event(*local) || link.lacks_edit_of(*local))) {
      run_.can_send_more |= relinked && is_google_pushable_event(*local);
      TRY(store_link(run_.db, link));
      return false;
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

  // Whether an event was removed.
  Result<bool> cancel(const RemoteEvent& vanished) {
    bool any_to_remove = false;
    for (const std::string& event_id : events_of(vanished.google_event_id)) {
      const auto link = TRY(find_link(run_.db, event_id));
      const auto local = TRY(run_.db.find_event(event_id));
      if (!link || !local || !run_.may_take_over(*link)) continue;
      if (RemoteEvent{link->google_event_id, link->calendar_id} != vanished) continue;

      if (is_google_pushable_event(*local) && !link->lacks_edit_of(*local)) {
        // After a creation whose reply was lost, the columns are still empty.
        TRY(run_.db.set_event_google_link(event_id, vanished.google_event_id, vanished.calendar_id));
        TRY(forget_link(run_.db, event_id));
        any_to_remove = true;
      } else {
        // Google did not have this version, so it is only unlinked, and will be sent as a new event if it may be.
        const std::string next_id = Lineage::of(vanished.google_event_id).successor_id();
        TRY(store_link(run_.db, {.event_id = event_id, .google_event_id = next_id}));
      }
    }
    if (any_to_remove) TRY(run_.db.delete_events_by_google_id(vanished.google_event_id));
    return any_to_remove;
  }

  CalendarRun& run_;
  // Ids of local events. More than one only when copies of an event have come by other ways as well.
  std::map<std::string, std::set<std::string>> events_by_root_;
  SyncTokens new_tokens_;
  // Calendars with changes that are unknown, and calendars with changes that are known but had to wait.
  std::set<std::string> partly_read_;
  std::set<std::string> to_read_again_;
};

}  // namespace

Result<void> pull_calendars(CalendarRun& run, const std::vector<std::string>& calendars, SyncTokens& tokens) {
  Pull pull(run, TRY(list_links(run.db)));
  for (const std::string& calendar : calendars) {
    const auto token = tokens.find(calendar);
    TRY(pull.read_calendar(calendar, token == tokens.end() ? "" : token->second));
  }
  pull.apply_cancellations();
  pull.advance(tokens);
  return {};
}

}  // namespace orvane
