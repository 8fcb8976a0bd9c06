/*
 * Keeps calendar events with their attachments, their Google links and the done marks of single
 * occurrences. Rows and attachments go through one OwnerTable, while done marks lie in
 * event_actions and are handled here by hand. Deletions run in a transaction, so that an event,
 * its marks and its tombstone change together. Readers of the whole calendar share one cached
 * copy, which is renewed when the database revision moves.
 */
#include <algorithm>
#include <numeric>

#include "db/owner_table.h"

namespace orvane {
namespace {

constexpr OwnerTable<CalendarEvent, EventAttachment> events{tables::events, tables::event_attachments,
                                                            &EventAttachment::event_id, "WHERE event_id = ?1"};

// Two separate statements, so callers wrap this in a transaction; otherwise a failure of the
// second would leave the event without its marks.
Result<void> remove_with_done_marks(Store& sql, std::string_view id) {
  TRY(sql.exec_sql("DELETE FROM event_actions WHERE event_id = ?1", {id}));
  return events.remove(sql, id);
}

// An ORDER BY would send every wide row through SQLite's sorter and a temporary file. Events are large, so their
// places are worked out first and each is then moved once.
void sort_by_start(std::vector<CalendarEvent>& listed) {
  // source[i] is the present index of the event that belongs at place i. Starts C, A, B give 1, 2,
  // 0.
  std::vector<std::size_t> source(listed.size());
  std::iota(source.begin(), source.end(), 0);
  // Stable, so events with the same date and time keep the order they were read in.
  std::ranges::stable_sort(source, {},
                           [&](std::size_t at) { return std::tie(listed[at].start_date, listed[at].event_time); });
  for (std::size_t first = 0; first < listed.size(); ++first) {
    if (source[first] == first) continue;
    CalendarEvent displaced = std::move(listed[first]);
    std::size_t gap = first;
    // Follows one cycle, filling each gap from its source and marking the place done by
    // source[gap] = gap. For C, A, B: C is set aside, A moves to 0, B to 1, and the loop ends at
    // gap 2, whose source is the start. C then goes there.
    for (; source[gap] != first; gap = std::exchange(source[gap], gap)) listed[gap] = std::move(listed[source[gap]]);
    listed[gap] = std::move(displaced);
    source[gap] = gap;
  }
}

}  // namespace

Result<std::vector<CalendarEvent>> Database::list_events() {
  auto listed = TRY(events.list(*TRY(connection_->lock())));
  sort_by_start(listed);
  return listed;
}

Result<std::optional<CalendarEvent>> Database::find_event(std::string_view id) {
  return events.find(*TRY(connection_->lock()), id);
}

Result<std::vector<CalendarEvent>> Database::find_events_by_google_id(std::string_view google_event_id) {
  // The empty id marks every event that is not linked.
  return events.find_all(*TRY(connection_->lock()), "WHERE google_event_id = ?1 AND ?1 <> ''", google_event_id);
}

Result<CalendarEvent> Database::save_event(CalendarEvent event, bool keep_updated_at) {
  give_id_if_blank(event.id);
  // A kept time that is blank is still filled in. This comes before created_at, which borrows it:
  // a new event with both blank gets the same time twice.
  if (!keep_updated_at || is_blank(event.updated_at)) event.updated_at = clock_.timestamp();
  if (is_blank(event.created_at)) event.created_at = event.updated_at;
  TRY(events.save(*this, *TRY(connection_->lock()), event));
  return event;
}

Result<void> Database::delete_event(std::string_view id) {
  return transaction([&]() -> Result<void> {
    // Read before the removal, as the tombstone needs the event's Google id and calendar. An event
    // that is missing or not linked leaves no tombstone.
    if (const auto event = TRY(find_event(id)); event && !is_blank(event->google_event_id)) {
      TRY(add_event_tombstone(event->google_event_id, event->google_calendar_id));
    }
    TRY(record_drive_deleted_id(id));
    return remove_with_done_marks(*TRY(connection_->lock()), id);
  });
}

Result<void> Database::delete_events_by_google_id(std::string_view google_event_id) {
  return transaction([&]() -> Result<void> {
    // The transaction already holds this lock and the calls below take it again, so it must stay
    // re-entrant within a thread.
    const auto sql = TRY(connection_->lock());
    // Several events may share one Google id and all of them go. An empty id finds none, so
    // unlinked events are not swept away.
    for (const auto& event : TRY(find_events_by_google_id(google_event_id))) {
      TRY(remove_with_done_marks(*sql, event.id));
    }
    return {};
  });
}

Result<bool> Database::set_event_google_link(std::string_view id, std::string_view google_event_id,
                                             std::string_view google_calendar_id) {
  // Held over both statements, so that no other thread's write can slip in before changed_rows is
  // read.
  const auto sql = TRY(connection_->lock());
  TRY(sql->exec_sql("UPDATE events SET google_event_id = ?2, google_calendar_id = ?3 WHERE id = ?1",
                    {id, google_event_id, google_calendar_id}));
  // SQLite counts matched rows even when the values stay equal, so setting the same link again
  // still answers true.
  return sql->changed_rows() > 0;
}

Result<void> Database::set_occurrence_done(std::string_view event_id, std::string_view occurrence_date, bool done) {
  if (!done) {
    return connection_->exec_sql("DELETE FROM event_actions WHERE event_id = ?1 AND occurrence_date = ?2",
                                 {event_id, occurrence_date});
  }
  // One row per event and date: marking an occurrence twice just renews its time.
  return connection_->exec_sql(
      "INSERT INTO event_actions (event_id, occurrence_date, status, updated_at) VALUES (?1,?2,'DONE',?3) "
      "ON CONFLICT(event_id, occurrence_date) DO UPDATE SET status='DONE', updated_at=excluded.updated_at",
      {event_id, occurrence_date, clock_.timestamp()});
}

Result<std::shared_ptr<const CalendarRecords>> Database::calendar() {
  const auto sql = TRY(connection_->lock());
  // Under the same hold of the lock as the two lists below, so number and records belong together.
  // Any write moves it, even one to the settings, and costs a new read: cached at 41, found at 42,
  // read again.
  const std::int64_t now = TRY(revision());
  if (calendar_ && calendar_revision_ == now) return calendar_;
  auto read = std::make_shared<const CalendarRecords>(TRY(list_events()), TRY(list_done_occurrences()));
  // What a transaction has written may yet be undone, and undoing it does not move the revision back.
  if (sql->in_transaction()) return read;
  calendar_revision_ = now;
  // Callers still holding the former records keep them unchanged, since the member is pointed at a
  // new object.
  return calendar_ = std::move(read);
}

Result<DoneOccurrences> Database::list_done_occurrences() {
  const auto sql = TRY(connection_->lock());
  DoneOccurrences done;
  TRY(sql->query_rows("SELECT event_id, occurrence_date FROM event_actions WHERE status = 'DONE'", {},
                      [&](const SqlRow& row) { done.emplace(row.cell_text(0), row.cell_text(1)); }));
  return done;
}

}  // namespace orvane
