#pragma once

#include "db/database.h"
#include "records/widget_config.h"

namespace orvane {

// The user's records and settings as one document. Built-in holidays and quotations are left out. `List` is how a
// reader keeps each kind of record: all of them, or one at a time on its way into the database.
template <template <typename> typename List>
struct BackupDocument {
  std::string version;
  std::string exported_at;
  List<CalendarEvent> events;
  List<StickyNote> notes;
  List<CountdownItem> countdowns;
  List<HolidayItem> holidays;
  List<QuotationItem> quotations;
  List<ContactGroup> contact_groups;
  List<ContactItem> contacts;
  List<WidgetConfig> widget_configs;
  std::string settings_json;  // without the Google client secret
};

template <typename Record>
using AllRecords = std::vector<Record>;
using FullBackupPayload = BackupDocument<AllRecords>;

// clang-format off
template <template <typename> typename List>
inline constexpr auto json::form<BackupDocument<List>> = json::record("FullBackupPayload",
    json::field<&BackupDocument<List>::version>("version"),
    json::field<&BackupDocument<List>::exported_at>("exported_at"),
    json::field<&BackupDocument<List>::events>("events"),
    json::field<&BackupDocument<List>::notes>("notes"),
    json::field<&BackupDocument<List>::countdowns>("countdowns"),
    json::field<&BackupDocument<List>::holidays>("holidays"),
    json::field<&BackupDocument<List>::quotations>("quotations"),
    json::field<&BackupDocument<List>::contact_groups>("contact_groups").or_default(),
    json::field<&BackupDocument<List>::contacts>("contacts").or_default(),
    json::field<&BackupDocument<List>::widget_configs>("widget_configs").or_default(),
    json::field<&BackupDocument<List>::settings_json>("settings_json"));
// clang-format on

// The longest document that a restore takes, which holds it once. One import of the largest calendar file makes 110 to
// 140 MB of it, so this leaves room for more than one, and for long notes beside them.
inline constexpr std::uint64_t largest_restorable_document = 256 * 1024 * 1024;
// Before anything is read.
Result<void> check_restorable_size(std::uint64_t bytes);
// What a document of this size, once written, tells the user: nothing, or that no restore would take it.
std::optional<std::string> unrestorable_size_warning(std::uint64_t bytes);

// The document as indented text.
Result<std::string> build_full_backup_payload(Database& db, const Clock& clock);
// The same document into a file, which it replaces whole, without holding the text. Answers its length in bytes.
Result<std::uint64_t> write_full_backup_file(Database& db, const Clock& clock, const Path& target);
Result<FullBackupPayload> read_full_backup_payload(std::string_view text);

}  // namespace orvane
