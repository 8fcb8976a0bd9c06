/*
 * Describes each record table as a list of columns, binding a struct member to a column name and
 * its SQL declaration, and creates the tables on a connection. The stores select and write through
 * the same Table objects, so one list serves both the table's creation and its rows. Some column
 * names differ from their members, such as months in months_json, and SQL written by hand must use
 * the column's name. apply_schema sets up the connection first, then creates the tables, including
 * a few that exist only as SQL.
 */
#include "db/schema.h"

#include "db/column.h"
#include "records/widget_config.h"

namespace orvane {
namespace tables {

// clang-format off
const Table<CalendarEvent> events("events", {
    column<&CalendarEvent::id>("id", "TEXT PRIMARY KEY"),
    column<&CalendarEvent::title>("title", "TEXT NOT NULL"),
    column<&CalendarEvent::description>("description", "TEXT DEFAULT ''"),
    column<&CalendarEvent::calendar_type>("calendar_type", "TEXT NOT NULL DEFAULT 'solar'"),
    column<&CalendarEvent::recurrence_type>("recurrence_type", "TEXT NOT NULL DEFAULT 'once'"),
    column<&CalendarEvent::leap_rule>("leap_rule", "TEXT NOT NULL DEFAULT 'non_leap'"),
    column<&CalendarEvent::start_date>("start_date", "TEXT NOT NULL"),
    column<&CalendarEvent::end_date>("end_date", "TEXT DEFAULT ''"),
    column<&CalendarEvent::event_time>("event_time", "TEXT NOT NULL DEFAULT '09:00'"),
    column<&CalendarEvent::duration_minutes>("duration_minutes", "INTEGER DEFAULT 0"),
    column<&CalendarEvent::is_all_day>("is_all_day", "INTEGER DEFAULT 0"),
    column<&CalendarEvent::months>("months_json", "TEXT DEFAULT '[]'"),
    column<&CalendarEvent::weekdays>("weekdays_json", "TEXT DEFAULT '[]'"),
    column<&CalendarEvent::month_days>("month_days_json", "TEXT DEFAULT '[]'"),
    column<&CalendarEvent::date_minus>("date_minus", "INTEGER DEFAULT 0"),
    column<&CalendarEvent::recurring_limit>("recurring_limit", "INTEGER DEFAULT 0"),
    column<&CalendarEvent::rrule>("rrule", "TEXT DEFAULT ''"),
    column<&CalendarEvent::alert_enabled>("alert_enabled", "INTEGER DEFAULT 1"),
    column<&CalendarEvent::alert_mode>("alert_mode", "TEXT DEFAULT 'before'"),
    column<&CalendarEvent::alert_value>("alert_value", "INTEGER DEFAULT 15"),
    column<&CalendarEvent::alert_unit>("alert_unit", "TEXT DEFAULT 'minute'"),
    column<&CalendarEvent::repeat_notify_count>("repeat_notify_count", "INTEGER DEFAULT 1"),
    column<&CalendarEvent::repeat_notify_interval>("repeat_notify_interval", "INTEGER DEFAULT 5"),
    column<&CalendarEvent::icon_key>("icon_key", "TEXT DEFAULT 'event'"),
    column<&CalendarEvent::color>("color", "TEXT DEFAULT '#38bdf8'"),
    column<&CalendarEvent::location>("location", "TEXT DEFAULT ''"),
    column<&CalendarEvent::meeting_url>("meeting_url", "TEXT DEFAULT ''"),
    column<&CalendarEvent::timezone>("timezone", "TEXT DEFAULT 'Asia/Ho_Chi_Minh'"),
    column<&CalendarEvent::email_list>("email_list", "TEXT DEFAULT ''"),
    column<&CalendarEvent::mobile_list>("mobile_list", "TEXT DEFAULT ''"),
    column<&CalendarEvent::is_locked>("is_locked", "INTEGER DEFAULT 0"),
    column<&CalendarEvent::google_event_id>("google_event_id", "TEXT DEFAULT ''"),
    column<&CalendarEvent::google_calendar_id>("google_calendar_id", "TEXT DEFAULT ''"),
    column<&CalendarEvent::created_at>("created_at", "TEXT NOT NULL").set_once(),
    column<&CalendarEvent::updated_at>("updated_at", "TEXT NOT NULL"),
});

// No foreign key ties event_id to events, so SQLite would let these rows outlive their event. Code
// that deletes an event has to remove them itself.
const Table<EventAttachment> event_attachments("event_attachments", {
    column<&EventAttachment::id>("id", "TEXT PRIMARY KEY"),
    column<&EventAttachment::event_id>("event_id", "TEXT NOT NULL"),
    column<&EventAttachment::file_name>("file_name", "TEXT NOT NULL"),
    column<&EventAttachment::file_path>("file_path", "TEXT NOT NULL"),
    column<&EventAttachment::file_size>("file_size", "INTEGER DEFAULT 0"),
});

// OwnerTable groups and filters these rows by note_id, and fills it in from the note before
// inserting. When rows are detached, it collects each file_path, since nothing else in the table
// would still name the file afterwards.
const Table<NoteAttachment> note_attachments("note_attachments", {
    column<&NoteAttachment::id>("id", "TEXT PRIMARY KEY"),
    column<&NoteAttachment::note_id>("note_id", "TEXT NOT NULL"),
    column<&NoteAttachment::file_name>("file_name", "TEXT NOT NULL"),
    column<&NoteAttachment::file_path>("file_path", "TEXT NOT NULL"),
    column<&NoteAttachment::file_size>("file_size", "INTEGER DEFAULT 0"),
});

// The list of notes sorts by sort_order downwards, then by updated_at: a note with 2 comes before
// all those left at 0, which follow with the latest change first. The columns for position, size,
// is_open and is_locked are also named in SQL in the note store, so renaming one means changing it
// there too.
const Table<StickyNote> notes("notes", {
    column<&StickyNote::id>("id", "TEXT PRIMARY KEY"),
    column<&StickyNote::title>("title", "TEXT NOT NULL"),
    column<&StickyNote::content>("content", "TEXT NOT NULL DEFAULT ''"),
    column<&StickyNote::tags>("tags_json", "TEXT DEFAULT '[]'"),
    column<&StickyNote::font_family>("font_family", "TEXT DEFAULT 'Segoe UI'"),
    column<&StickyNote::font_size>("font_size", "INTEGER DEFAULT 13"),
    column<&StickyNote::fore_color>("fore_color", "TEXT DEFAULT '#f8fafc'"),
    column<&StickyNote::back_color>("back_color", "TEXT DEFAULT '#1e293b'"),
    column<&StickyNote::opacity>("opacity", "REAL DEFAULT 0.88"),
    column<&StickyNote::pos_x>("pos_x", "INTEGER DEFAULT 420"),
    column<&StickyNote::pos_y>("pos_y", "INTEGER DEFAULT 180"),
    column<&StickyNote::width>("width", "INTEGER DEFAULT 320"),
    column<&StickyNote::height>("height", "INTEGER DEFAULT 280"),
    column<&StickyNote::is_open>("is_open", "INTEGER DEFAULT 0"),
    column<&StickyNote::is_pinned_top>("is_pinned_top", "INTEGER DEFAULT 0"),
    column<&StickyNote::is_locked>("is_locked", "INTEGER DEFAULT 0"),
    column<&StickyNote::zoom>("zoom", "INTEGER DEFAULT 100"),
    column<&StickyNote::sort_order>("sort_order", "INTEGER DEFAULT 0"),
    column<&StickyNote::updated_at>("updated_at", "TEXT NOT NULL"),
});

// SQLite has no boolean type, so flags such as is_lunar are INTEGER columns holding 0 or 1. A
// DEFAULT here applies only when an insert leaves the column out; it does not replace an empty
// value that is written.
const Table<CountdownItem> countdowns("countdowns", {
    column<&CountdownItem::id>("id", "TEXT PRIMARY KEY"),
    column<&CountdownItem::title>("title", "TEXT NOT NULL"),
    column<&CountdownItem::subject>("subject", "TEXT NOT NULL DEFAULT 'event'"),
    column<&CountdownItem::target_date>("target_date", "TEXT NOT NULL"),
    column<&CountdownItem::target_time>("target_time", "TEXT NOT NULL DEFAULT '00:00'"),
    column<&CountdownItem::is_lunar>("is_lunar", "INTEGER DEFAULT 0"),
    column<&CountdownItem::show_title>("show_title", "INTEGER DEFAULT 1"),
    column<&CountdownItem::back_color>("back_color", "TEXT DEFAULT '#0f172a'"),
    column<&CountdownItem::time_color>("time_color", "TEXT DEFAULT '#fbbf24'"),
    column<&CountdownItem::label_color>("label_color", "TEXT DEFAULT '#cbd5e1'"),
    column<&CountdownItem::title_color>("title_color", "TEXT DEFAULT '#f8fafc'"),
    column<&CountdownItem::outline_color>("outline_color", "TEXT DEFAULT '#000000'"),
    column<&CountdownItem::outline_width>("outline_width", "INTEGER DEFAULT 0"),
    column<&CountdownItem::opacity>("opacity", "REAL DEFAULT 0.72"),
    column<&CountdownItem::bg_image>("bg_image", "TEXT DEFAULT ''"),
});

// Holidays are listed by calendar_type and then by date_str, which is compared as text. The dates
// of one calendar therefore come in order only if their format sorts that way, with leading zeros
// and the larger unit first.
const Table<HolidayItem> holidays("holidays", {
    column<&HolidayItem::id>("id", "TEXT PRIMARY KEY"),
    column<&HolidayItem::date_str>("date_str", "TEXT NOT NULL"),
    column<&HolidayItem::name>("name", "TEXT NOT NULL"),
    column<&HolidayItem::calendar_type>("calendar_type", "TEXT NOT NULL DEFAULT 'solar'"),
    column<&HolidayItem::country>("country", "TEXT NOT NULL DEFAULT 'vi'"),
    column<&HolidayItem::is_festival>("is_festival", "INTEGER DEFAULT 0"),
    column<&HolidayItem::is_day_off>("is_day_off", "INTEGER DEFAULT 0"),
    column<&HolidayItem::color>("color", "TEXT DEFAULT '#fb7185'"),
    column<&HolidayItem::is_custom>("is_custom", "INTEGER DEFAULT 0").set_once(),
});

// Listing does not filter on active, so an inactive quotation is returned too and the caller has
// to check the flag.
const Table<QuotationItem> quotations("quotations", {
    column<&QuotationItem::id>("id", "TEXT PRIMARY KEY"),
    column<&QuotationItem::content>("content", "TEXT NOT NULL"),
    column<&QuotationItem::author>("author", "TEXT DEFAULT ''"),
    column<&QuotationItem::lang>("lang", "TEXT NOT NULL DEFAULT 'vi'"),
    column<&QuotationItem::active>("active", "INTEGER DEFAULT 1"),
    column<&QuotationItem::is_custom>("is_custom", "INTEGER DEFAULT 0").set_once(),
});

// Only the id is unique. Two groups may share a name, so contacts refer to the id.
const Table<ContactGroup> contact_groups("contact_groups", {
    column<&ContactGroup::id>("id", "TEXT PRIMARY KEY"),
    column<&ContactGroup::name>("name", "TEXT NOT NULL"),
});

// An empty group_id means a contact without a group. As no foreign key is declared, removing a
// group does not reach its contacts by itself; delete_contact_group does that.
const Table<ContactItem> contacts("contacts", {
    column<&ContactItem::id>("id", "TEXT PRIMARY KEY"),
    column<&ContactItem::name>("name", "TEXT NOT NULL"),
    column<&ContactItem::email>("email", "TEXT DEFAULT ''"),
    column<&ContactItem::phone>("phone", "TEXT DEFAULT ''"),
    column<&ContactItem::group_id>("group_id", "TEXT DEFAULT ''"),
});

// Both token columns hold the stored form of the secret. Rows selected directly from this table,
// rather than through list_sync_accounts, still carry that form. Tokens and sync progress are
// updated by separate statements that name their columns by hand.
const Table<SyncAccount> sync_accounts("sync_accounts", {
    column<&SyncAccount::id>("id", "TEXT PRIMARY KEY"),
    column<&SyncAccount::provider>("provider", "TEXT NOT NULL").set_once(),
    column<&SyncAccount::email>("email", "TEXT NOT NULL").set_once(),
    column<&SyncAccount::display_name>("display_name", "TEXT DEFAULT ''"),
    column<&SyncAccount::access_token>("access_token", "TEXT DEFAULT ''"),
    column<&SyncAccount::refresh_token>("refresh_token", "TEXT DEFAULT ''"),
    column<&SyncAccount::expires_at>("expires_at", "INTEGER DEFAULT 0"),
    column<&SyncAccount::sync_token>("sync_token", "TEXT DEFAULT ''"),
    column<&SyncAccount::last_sync_at>("last_sync_at", "TEXT DEFAULT ''"),
});

// An empty due_date means no due date, and the task list relies on it to put such tasks after the
// dated ones. Only the exact status 'completed' counts as done there; any other value sorts with
// the open tasks. Replacing an account's tasks finds the old rows by account_id.
const Table<GoogleTaskItem> google_tasks("google_tasks", {
    column<&GoogleTaskItem::id>("id", "TEXT PRIMARY KEY"),
    column<&GoogleTaskItem::account_id>("account_id", "TEXT NOT NULL").set_once(),
    column<&GoogleTaskItem::task_list_id>("task_list_id", "TEXT NOT NULL"),
    column<&GoogleTaskItem::task_list_title>("task_list_title", "TEXT DEFAULT ''"),
    column<&GoogleTaskItem::title>("title", "TEXT NOT NULL"),
    column<&GoogleTaskItem::notes>("notes", "TEXT DEFAULT ''"),
    column<&GoogleTaskItem::due_date>("due_date", "TEXT DEFAULT ''"),
    column<&GoogleTaskItem::status>("status", "TEXT DEFAULT 'needsAction'"),
    column<&GoogleTaskItem::source_link>("source_link", "TEXT DEFAULT ''"),
    column<&GoogleTaskItem::source_type>("source_type", "TEXT DEFAULT ''"),
    column<&GoogleTaskItem::is_from_keep>("is_from_keep", "INTEGER DEFAULT 0"),
    column<&GoogleTaskItem::updated_at>("updated_at", "TEXT NOT NULL"),
});

// Keyed by widget_id, so each widget has at most one row. Its settings are kept as JSON text in a
// single column, which lets widgets differ in their settings without new columns. The geometry
// columns are also updated by name in set_widget_geometry.
const Table<WidgetConfig> widget_configs("widget_configs", {
    column<&WidgetConfig::widget_id>("widget_id", "TEXT PRIMARY KEY"),
    column<&WidgetConfig::enabled>("enabled", "INTEGER DEFAULT 0"),
    column<&WidgetConfig::x>("x", "INTEGER DEFAULT 1400"),
    column<&WidgetConfig::y>("y", "INTEGER DEFAULT 20"),
    column<&WidgetConfig::width>("width", "INTEGER DEFAULT 280"),
    column<&WidgetConfig::height>("height", "INTEGER DEFAULT 260"),
    column<&WidgetConfig::opacity>("opacity", "REAL DEFAULT 0.62"),
    column<&WidgetConfig::z_mode>("z_mode", "TEXT DEFAULT 'desktop'"),
    column<&WidgetConfig::locked>("locked", "INTEGER DEFAULT 0"),
    column<&WidgetConfig::settings>("settings_json", "TEXT DEFAULT '{}'"),
});
// clang-format on

}  // namespace tables

// Call it outside a transaction: SQLite cannot switch to WAL within one, and ignores a change of
// foreign_keys there.
Result<void> apply_schema(Connection& sql) {
  // WAL mode is remembered in the database file, but the other three settings belong to the
  // connection and must be set again each time one is opened. With WAL, NORMAL may lose the last
  // commits in a power cut but does not corrupt the file. A statement that meets a lock waits up
  // to 5000 ms, that is 5 seconds, before it fails as busy.
  TRY(sql.exec_batch(R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = NORMAL;
    PRAGMA busy_timeout = 5000;
    PRAGMA foreign_keys = ON;)"));

  using namespace tables;
  TRY(sql.exec_batch(events.create_sql()));
  // The key joins event and date, so each occurrence has its own status: a weekly event marked on
  // 2025-03-03 and 2025-03-10 has two rows, while a second plain insert for either day would
  // conflict.
  TRY(sql.exec_batch(R"(
    CREATE TABLE IF NOT EXISTS event_actions (
      event_id TEXT NOT NULL, occurrence_date TEXT NOT NULL, status TEXT NOT NULL DEFAULT 'DONE',
      updated_at TEXT NOT NULL, PRIMARY KEY (event_id, occurrence_date));)"));
  // Pointers to the common base let tables of different record types share one array. A table
  // defined above must be listed here to be created, apart from events, which is created before.
  const TableLayout* const of_records[] = {&event_attachments, &note_attachments, &notes,          &countdowns,
                                           &holidays,          &quotations,       &contact_groups, &contacts,
                                           &sync_accounts,     &google_tasks,     &widget_configs};
  // The first failure ends the run with its error, and the tables after it are not created.
  for (const TableLayout* table : of_records) TRY(sql.exec_batch(table->create_sql()));

  // add_event_tombstone depends on google_event_id being the primary key, because SQLite rejects
  // an ON CONFLICT target that has no unique constraint. IF NOT EXISTS lets this run at every
  // opening, but it also leaves an existing table as it is, so a column added here would not reach
  // a database that already has the table.
  return sql.exec_batch(R"(
    CREATE TABLE IF NOT EXISTS app_kv (k TEXT PRIMARY KEY, v TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS google_event_tombstones (
      google_event_id TEXT PRIMARY KEY, calendar_id TEXT NOT NULL DEFAULT 'primary', deleted_at TEXT NOT NULL);)");
}

}  // namespace orvane
