#include <algorithm>

#include "base/text.h"
#include "db/database.h"
#include "json/value.h"
#include "sync_google/calendar_run.h"
#include "sync_google/calendars.h"
#include "sync_google/event_body.h"
#include "sync_google/event_item.h"

namespace orvane {
namespace {

// Read just before it is sent, since the user may have locked or deleted it while earlier requests ran.
Result<std::optional<CalendarEvent>> find_pushable_event(Database& db, const std::string& id) {
  auto event = TRY(db.find_event(id));
  if (event && !is_google_pushable_event(*event)) event.reset();
  return event;
}

// Should this fail, the same version is merely sent again.
void note_accepted(CalendarRun& run, EventLink link, const CalendarEvent& sent, const json::Value& reply) {
  link.account_id = run.account_id;
  link.created = true;
  link.agreed_at = sent.updated_at;
  link.recurrence = recurrence_key(sent, run.clock);
  if (auto updated = json::text_member(reply, "updated")) link.google_updated = std::move(*updated);
  link.google_digest = digest_of_google_item(reply, run.clock);
  ignore(store_link(run.db, link));
  ++run.counts.pushed;
}

Result<void> settle_deletion(Database& db, const std::string& google_event_id, const std::vector<EventLink>& links) {
  return db.transaction([&]() -> Result<void> {
    for (const EventLink& link : links) {
      if (!TRY(db.find_event(link.event_id))) TRY(forget_link(db, link.event_id));
    }
    return db.delete_event_tombstone(google_event_id);
  });
}

Result<void> send_edit(CalendarRun& run, EventLink link) {
  const auto event = TRY(find_pushable_event(run.db, link.event_id));
  if (!event || !link.lacks_edit_of(*event)) return {};

  const bool with_recurrence = link.recurrence != recurrence_key(*event, run.clock);
  if (with_recurrence) {
    // If the reply gets lost, Google may have either rule.
    link.recurrence.reset();
    TRY(store_link(run.db, link));
  }
  const auto reply = run.http.patch(event_url(link.calendar_id, link.google_event_id),
                                    google_event_patch(*event, with_recurrence, run.clock));
  if (reply && (reply->status == 410 || (reply->is_success() && is_cancelled(lenient_json(*reply))))) {
    run.vanished.insert({link.google_event_id, link.calendar_id});
    return {};
  }
  const FailureTexts texts{"Lỗi kết nối khi cập nhật '" + event->title + "': {}",
                           "Không thể cập nhật sự kiện '" + event->title + "' lên Google (HTTP {})."};
  if (TRY(run.went_well(successful_body(reply, texts))))
    note_accepted(run, std::move(link), *event, lenient_json(*reply));
  return {};
}

struct Creation {
  CalendarEvent event;
  EventLink link;
  bool is_first_try = false;
};

// Writes down what is about to be sent, for the case that the reply never comes.
Result<std::optional<Creation>> begin_creation(CalendarRun& run, const std::string& event_id,
                                               const std::string& target) {
  auto event = TRY(find_pushable_event(run.db, event_id));
  if (!event || !is_blank(event->google_event_id)) return std::nullopt;
  const auto stored = TRY(find_link(run.db, event_id));
  if (stored && (stored->created || !run.may_take_over(*stored))) return std::nullopt;

  EventLink link = stored.value_or(EventLink{.event_id = event_id, .google_event_id = new_google_event_id()});
  const bool is_first_try = !link.was_sent() || link.account_id != run.account_id;
  if (is_first_try) {
    link.account_id = run.account_id;
    link.calendar_id = target;
    link.agreed_at = event->updated_at;
    link.recurrence = recurrence_key(*event, run.clock);
  }
  // An earlier try may have left another version there, and so may another computer that derived the same id.
  if (link.lacks_edit_of(*event) || Lineage::of(link.google_event_id).generation > 0) {
    link.agreed_at.clear();
    link.recurrence.reset();
  }
  TRY(store_link(run.db, link));
  return Creation{std::move(*event), std::move(link), is_first_try};
}

Result<void> send_creation(CalendarRun& run, Creation creation) {
  auto& [event, link, is_first_try] = creation;
  json::Value body = google_event_body_from_event(event, run.clock);
  body["id"] = link.google_event_id;
  const auto reply = run.http.post(events_url(link.calendar_id), body);
  const int status = reply ? reply->status : 0;

  if (status == 409 && link.lacks_edit_of(event)) {
    link.created = true;
    TRY(store_link(run.db, link));
    return send_edit(run, std::move(link));
  }
  if (status == 409 || (reply && reply->is_success())) {
    const json::Value made = status == 409 ? json::Value() : lenient_json(*reply);
    link.google_event_id = json::text_member(made, "id").value_or(link.google_event_id);
    note_accepted(run, std::move(link), event, made);
    return {};
  }
  if (status == 404 || (is_first_try && status >= 400 && status < 500)) {
    // Google certainly does not have it, so the next try is free to go to another calendar or account.
    ignore(store_link(run.db, {.event_id = link.event_id,
                               .google_event_id = link.google_event_id,
                               .predecessor_id = link.predecessor_id,
                               .predecessor_calendar = link.predecessor_calendar,
                               .predecessor_digest = link.predecessor_digest}));
  }
  const FailureTexts texts{"Lỗi kết nối khi đẩy '" + event.title + "': {}",
                           "Không thể đẩy sự kiện mới '" + event.title + "' lên Google (HTTP {})."};
  TRY(run.went_well(successful_body(reply, texts)));
  return {};
}

}  // namespace

Result<void> send_deletions(CalendarRun& run) {
  std::map<std::string, std::vector<EventLink>> links_to;
  for (const EventLink& link : TRY(list_links(run.db))) links_to[link.google_event_id].push_back(link);

  for (const auto& [id, stored_calendar] : TRY(run.db.list_event_tombstones())) {
    const std::string calendar = calendar_or_primary(stored_calendar);
    run.unsettled_deletions[id] = {calendar};
    if (!std::ranges::all_of(links_to[id], [&](const EventLink& link) { return run.owns(link); })) continue;

    const auto reply = run.http.remove(event_url(calendar, id));
    const FailureTexts texts{"Lỗi kết nối khi xóa sự kiện " + id + " trên Google: {}",
                             "Không thể xóa sự kiện " + id + " trên Google (HTTP {})."};
    if (says_gone(reply)) {
      // It may have moved into another calendar, so only the pull can settle it. Till then the tombstone stays.
      run.unsettled_deletions[id].was_not_there = true;
      run.vanished.insert({id, calendar});
    } else if (TRY(run.went_well(successful_body(reply, texts)))) {
      run.unsettled_deletions.erase(id);
      ignore(settle_deletion(run.db, id, links_to[id]));
      ++run.counts.deleted;
    }
  }
  return {};
}

Result<void> send_edits(CalendarRun& run) {
  for (const CalendarEvent& event : TRY(run.db.list_events())) {
    const auto link = TRY(find_link(run.db, event.id));
    if (link && link->created && run.owns(*link) && link->lacks_edit_of(event)) TRY(send_edit(run, *link));
  }
  return {};
}

Result<void> send_new_events(CalendarRun& run, const std::string& target_calendar) {
  for (const CalendarEvent& event : TRY(run.db.list_events())) {
    if (!is_blank(event.google_event_id) || !is_google_pushable_event(event)) continue;
    std::optional<Creation> creation;
    TRY(run.db.transaction([&]() -> Result<void> {
      creation = TRY(begin_creation(run, event.id, target_calendar));
      return {};
    }));
    if (creation) TRY(send_creation(run, std::move(*creation)));
  }
  return {};
}

}  // namespace orvane
