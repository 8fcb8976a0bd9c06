#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/clock.h"
#include "base/files.h"
#include "base/geometry.h"
#include "db/start_notice.h"
#include "records/contact.h"
#include "records/countdown.h"
#include "records/done_occurrences.h"
#include "records/event.h"
#include "records/google.h"
#include "records/holiday.h"
#include "records/note.h"
#include "records/quotation.h"

namespace orvane {

class SharedConnection;
struct WidgetConfig;

// The events in the order of list_events and the done marks, as they stood together.
struct CalendarRecords {
  std::vector<CalendarEvent> events;
  DoneOccurrences done;
};

// When each note or event was deleted, by its id.
using DriveDeletedIds = std::map<std::string, std::string>;

inline constexpr std::string_view database_file_name = "orvane.db";
// The row of app_kv that holds the settings.
inline constexpr std::string_view app_settings_key = "app_settings";

// What becomes of the copies in the attachments folder that no record names any more.
enum class OrphanFiles { Delete, Keep };

// Every record, in one SQLite file behind one lock; safe from any thread. Each operation happens whole or not at all.
// A save gives a blank id a new UUID and answers the record as sent, with what it filled in. Deleting or updating an id
// that does not exist succeeds.
class Database {
 public:
  // Recovers a damaged file from the newest healthy snapshot, and seeds what is empty.
  static Result<std::unique_ptr<Database>> open(Path data_dir, Rect logical_work_area, const Clock& clock);
  ~Database();

  const Path& data_dir() const { return data_dir_; }
  // What opening did on its own that the user has to hear of, in their words. They are kept until the user has read
  // them, so that a start cut short tells them again.
  Result<std::vector<StartNotice>> start_notices();
  Result<void> dismiss_start_notices();
  // Once the kept backup of a notice has been restored, the notice tells so instead of offering it again.
  Result<void> mark_start_notice_restored(const std::string& kept_backup, const std::string& outcome);
  Path attachments_dir() const { return data_dir_ / "attachments"; }

  // Runs `work` as one transaction under one hold of the lock. It calls this object's operations as usual: one that
  // fails is undone alone and `work` may go on, while an error returned by `work` undoes everything. Transactions nest.
  // Every other thread waits meanwhile, so `work` never touches the network or a window.
  Result<void> transaction(const std::function<Result<void>()>& work, OrphanFiles orphans = OrphanFiles::Delete);

  // Grows with every write, so whoever asks before reading can tell later that nothing has changed.
  Result<std::int64_t> revision();

  Result<std::optional<std::string>> kv_get(std::string_view key);
  Result<void> kv_set(std::string_view key, std::string_view value);
  Result<void> kv_delete(std::string_view key);
  Result<std::vector<std::string>> kv_values_with_prefix(std::string_view key_prefix);

  Result<std::vector<CalendarEvent>> list_events();
  Result<std::optional<CalendarEvent>> find_event(std::string_view id);
  // Reads through the whole table; for many ids, index list_events() instead.
  Result<std::vector<CalendarEvent>> find_events_by_google_id(std::string_view google_event_id);
  // An existing event keeps its stored created_at.
  Result<CalendarEvent> save_event(CalendarEvent event, bool keep_updated_at = false);
  // Leaves a tombstone for a linked event, and notes the id in DriveDeletedIds.
  Result<void> delete_event(std::string_view id);
  // For a deletion that came from Google: leaves neither.
  Result<void> delete_events_by_google_id(std::string_view google_event_id);
  // Writes only the two link columns. False when there is no such event.
  Result<bool> set_event_google_link(std::string_view id, std::string_view google_event_id,
                                     std::string_view google_calendar_id);
  Result<void> set_occurrence_done(std::string_view event_id, std::string_view occurrence_date, bool done);
  Result<DoneOccurrences> list_done_occurrences();
  // The same as those two, read again only after a write: reading a large calendar takes longer than expanding it.
  Result<std::shared_ptr<const CalendarRecords>> calendar();

  Result<std::vector<StickyNote>> list_notes();
  Result<std::optional<StickyNote>> find_note(std::string_view id);
  Result<StickyNote> save_note(StickyNote note, bool keep_updated_at = false);
  // Notes the id in DriveDeletedIds.
  Result<void> delete_note(std::string_view id);
  // These two leave updated_at alone.
  Result<void> set_note_open(std::string_view id, bool open);
  Result<void> set_note_geometry(std::string_view id, Rect logical);

  Result<std::vector<CountdownItem>> list_countdowns();
  Result<CountdownItem> save_countdown(CountdownItem countdown);
  Result<void> delete_countdown(std::string_view id);

  // An existing holiday or quotation keeps its stored is_custom.
  Result<std::vector<HolidayItem>> list_holidays();
  Result<HolidayItem> save_holiday(HolidayItem holiday);
  Result<void> delete_holiday(std::string_view id);
  Result<std::vector<QuotationItem>> list_quotations(const std::optional<std::string>& lang = std::nullopt);
  Result<QuotationItem> save_quotation(QuotationItem quotation);
  Result<void> delete_quotation(std::string_view id);

  Result<std::vector<ContactItem>> list_contacts();
  Result<ContactItem> save_contact(ContactItem contact);
  Result<void> delete_contact(std::string_view id);
  Result<std::vector<ContactGroup>> list_contact_groups();
  Result<ContactGroup> save_contact_group(ContactGroup group);
  // With its contacts.
  Result<void> delete_contact_group(std::string_view id);

  Result<std::vector<WidgetConfig>> list_widget_configs();
  Result<void> save_widget_config(const WidgetConfig& config);
  Result<void> set_widget_geometry(std::string_view widget_id, Rect logical);

  // Tokens are stored protected, and one that cannot be protected fails the write.
  Result<std::vector<SyncAccount>> list_sync_accounts();
  // An existing account keeps its provider and email.
  Result<SyncAccount> save_sync_account(SyncAccount account);
  // These two never insert, so they cannot bring a disconnected account back. The first writes both tokens and
  // expires_at, the second sync_token and last_sync_at.
  Result<void> update_sync_account_tokens(const SyncAccount& account);
  Result<void> update_sync_account_progress(const SyncAccount& account);
  // With its tasks.
  Result<void> delete_sync_account(std::string_view id);

  Result<std::vector<GoogleTaskItem>> list_google_tasks();
  // An existing task stays with its account.
  Result<GoogleTaskItem> save_google_task(GoogleTaskItem task);
  Result<void> delete_google_task(std::string_view id);
  Result<void> replace_google_tasks(std::string_view account_id, const std::vector<GoogleTaskItem>& tasks);

  // Oldest first.
  Result<std::vector<EventTombstone>> list_event_tombstones();
  // A blank calendar stands for "primary".
  Result<void> add_event_tombstone(std::string_view google_event_id, std::string_view calendar_id);
  Result<void> delete_event_tombstone(std::string_view google_event_id);

  Result<DriveDeletedIds> load_drive_deleted_ids();
  Result<void> store_drive_deleted_ids(const DriveDeletedIds& ids);

  // Skips unsafe paths and whatever is not a file. Stores nothing: the records go in with their event or note.
  Result<std::vector<StagedAttachment>> stage_attachments(const std::vector<std::string>& paths, bool copy) const;
  // Whether an event or a note names exactly this text; false when in doubt.
  bool is_known_attachment_path(std::string_view path);

  // A compacted copy of the database, in a file that does not exist yet.
  Result<void> write_snapshot(const Path& file);
  bool passes_quick_check();
  void checkpoint_wal();

 private:
  Database(Path data_dir, const Clock& clock, std::unique_ptr<SharedConnection> connection);
  Result<void> record_drive_deleted_id(std::string_view id);
  Result<void> add_start_notice(const StartNotice& notice);

  const Path data_dir_;
  const Clock& clock_;
  const std::unique_ptr<SharedConnection> connection_;
  // Under the connection's lock.
  std::int64_t calendar_revision_ = -1;
  std::shared_ptr<const CalendarRecords> calendar_;
};

}  // namespace orvane
