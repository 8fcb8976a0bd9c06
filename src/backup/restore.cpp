#include "backup/restore.h"

#include "base/path_safety.h"
#include "base/text.h"
#include "feeds/update_address.h"
#include "json/json.h"
#include "settings/settings.h"

namespace orvane {
namespace {

// A backup may come from anybody.
void remove_unsafe_settings(json::Value& settings) {
  settings.erase(client_secret_key);
  for (const char* key : {"backup_folder", "wallpaper_folder"}) {
    if (const auto folder = json::text_member(settings, key); folder && !is_safe_folder_path(*folder)) {
      settings.erase(key);
    }
  }
  const auto address = json::text_member(settings, "update_manifest_url");
  if (address && !is_blank(*address) && !validate_update_manifest_url(*address)) settings.erase("update_manifest_url");
}

Result<void> restore_settings(Database& db, const std::string& text) {
  auto settings = json::parse(text).value_or(json::Value());
  if (text == "{}" || !settings.is_object()) return {};
  remove_unsafe_settings(settings);

  // No backup carries the secret, and without it the connected account could not renew its token.
  const json::Value stored = load_settings(db);
  const auto protected_secret = json::text_member(stored, client_secret_key);
  if (protected_secret &&
      json::text_member(stored, "google_client_id") == json::text_member(settings, "google_client_id")) {
    settings[client_secret_key] = *protected_secret;
  }
  return db.kv_set(app_settings_key, json::to_text(settings));
}

Result<void> restore_event(Database& db, const CalendarEvent& event) {
  TRY(db.save_event(event));
  // Or the next sync would delete it at Google, and then here again.
  return event.google_event_id.empty() ? Result<void>() : db.delete_event_tombstone(event.google_event_id);
}

}  // namespace

Result<std::string> restore_backup(Database& db, const FullBackupPayload& backup) {
  std::optional<std::string> first_error;
  const auto note = [&](const auto& outcome) {
    if (!outcome && !first_error) first_error = outcome.error();
  };
  const auto write_all = [&]() -> Result<void> {
    for (const auto& event : backup.events) note(restore_event(db, event));
    for (const auto& sticky_note : backup.notes) note(db.save_note(sticky_note));
    for (const auto& countdown : backup.countdowns) note(db.save_countdown(countdown));
    for (const auto& holiday : backup.holidays) note(db.save_holiday(holiday));
    for (const auto& quotation : backup.quotations) note(db.save_quotation(quotation));
    for (const auto& group : backup.contact_groups) note(db.save_contact_group(group));
    for (const auto& contact : backup.contacts) note(db.save_contact(contact));
    for (const auto& widget : backup.widget_configs) note(db.save_widget_config(widget));
    note(restore_settings(db, backup.settings_json));
    return {};
  };
  note(db.transaction(write_all, OrphanFiles::Keep));
  if (first_error) return fail(*first_error);
  return fmt::format("Đã khôi phục thành công {} sự kiện và {} ghi chú.", backup.events.size(), backup.notes.size());
}

}  // namespace orvane
