#include "backup/full_backup.h"

#include "base/product.h"
#include "json/json.h"
#include "settings/settings.h"

namespace orvane {
namespace {

constexpr std::size_t largest_document = 50 * 1024 * 1024;

std::string without_client_secret(const std::string& settings_text) {
  auto settings = json::parse(settings_text);
  if (!settings) return settings_text;
  if (settings->contains(client_secret_key)) (*settings)[client_secret_key] = "";
  return json::to_text(*settings);
}

template <typename Record>
std::vector<Record> only_custom(std::vector<Record> records) {
  std::erase_if(records, [](const Record& record) { return !record.is_custom; });
  return records;
}

}  // namespace

Result<std::string> build_full_backup_payload(Database& db, const Clock& clock) {
  FullBackupPayload backup{std::string(product::version), clock.timestamp()};
  backup.settings_json = without_client_secret(TRY(db.kv_get(app_settings_key)).value_or("{}"));
  backup.events = TRY(db.list_events());
  backup.notes = TRY(db.list_notes());
  backup.countdowns = TRY(db.list_countdowns());
  backup.holidays = only_custom(TRY(db.list_holidays()));
  backup.quotations = only_custom(TRY(db.list_quotations()));
  backup.contact_groups = TRY(db.list_contact_groups());
  backup.contacts = TRY(db.list_contacts());
  backup.widget_configs = TRY(db.list_widget_configs());
  return json::to_text(backup, json::Layout::Indented);
}

Result<FullBackupPayload> read_full_backup_payload(std::string_view text) {
  if (text.size() > largest_document) return fail("Tệp sao lưu JSON vượt quá giới hạn 50 MB.");
  auto backup = json::from_text<FullBackupPayload>(text);
  if (!backup) return fail("Tệp sao lưu không hợp lệ: {}", backup.error());
  return backup;
}

}  // namespace orvane
