#pragma once

#include "db/database.h"
#include "records/widget_config.h"

namespace orvane {

// The user's records and settings as one document. Built-in holidays and quotations are left out.
struct FullBackupPayload {
  std::string version;
  std::string exported_at;
  std::vector<CalendarEvent> events;
  std::vector<StickyNote> notes;
  std::vector<CountdownItem> countdowns;
  std::vector<HolidayItem> holidays;
  std::vector<QuotationItem> quotations;
  std::vector<ContactGroup> contact_groups;
  std::vector<ContactItem> contacts;
  std::vector<WidgetConfig> widget_configs;
  std::string settings_json;  // without the Google client secret
};

// clang-format off
template <>
inline constexpr auto json::form<FullBackupPayload> = json::record("FullBackupPayload",
    json::field<&FullBackupPayload::version>("version"),
    json::field<&FullBackupPayload::exported_at>("exported_at"),
    json::field<&FullBackupPayload::events>("events"),
    json::field<&FullBackupPayload::notes>("notes"),
    json::field<&FullBackupPayload::countdowns>("countdowns"),
    json::field<&FullBackupPayload::holidays>("holidays"),
    json::field<&FullBackupPayload::quotations>("quotations"),
    json::field<&FullBackupPayload::contact_groups>("contact_groups").or_default(),
    json::field<&FullBackupPayload::contacts>("contacts").or_default(),
    json::field<&FullBackupPayload::widget_configs>("widget_configs").or_default(),
    json::field<&FullBackupPayload::settings_json>("settings_json"));
// clang-format on

// The document as indented text.
Result<std::string> build_full_backup_payload(Database& db, const Clock& clock);
Result<FullBackupPayload> read_full_backup_payload(std::string_view text);

}  // namespace orvane
