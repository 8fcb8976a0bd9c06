#pragma once

#include "db/database.h"
#include "db/table.h"

// Each record's columns are listed once, in schema.cpp. Its table, its statements and its reading follow from that.
namespace orvane {

namespace tables {
extern const Table<CalendarEvent> events;
extern const Table<EventAttachment> event_attachments;
extern const Table<NoteAttachment> note_attachments;
extern const Table<StickyNote> notes;
extern const Table<CountdownItem> countdowns;
extern const Table<HolidayItem> holidays;
extern const Table<QuotationItem> quotations;
extern const Table<ContactGroup> contact_groups;
extern const Table<ContactItem> contacts;
extern const Table<SyncAccount> sync_accounts;
extern const Table<GoogleTaskItem> google_tasks;
extern const Table<WidgetConfig> widget_configs;
}  // namespace tables

// Sets the connection up and creates the tables that are missing.
Result<void> apply_schema(Connection& sql);

}  // namespace orvane
