/*
 * Reads a backup document and saves its records one by one, so the parsed lists are never held in
 * memory. The lists of a backup are OneAtATime, whose codec hands each element to a callback
 * during the parse. A check runs that parse with callbacks that do nothing; a restore first sets
 * callbacks that save, then parses inside one transaction. The settings travel as text within the
 * document and are stored after the parse, once unfit entries are taken out.
 */
#include "backup/restore.h"

#include "base/path_safety.h"
#include "base/text.h"
#include "feeds/update_address.h"
#include "json/json.h"
#include "platform/file_system.h"
#include "settings/settings.h"

namespace orvane {
namespace {

// A list of a document read one element at a time: each is handed on and dropped.
template <typename Record>
struct OneAtATime {
  // Has to be set before the parse starts. Left as it is, elements are read and dropped, which is
  // all that a check needs.
  std::function<void(Record&&)> take = [](Record&&) {};
  std::size_t count = 0;
};

}  // namespace

template <typename Record>
struct json::Codec<OneAtATime<Record>> {
  // Only ever read; a document is written from all its records.
  static void write(Writer& writer, const OneAtATime<Record>&) {
    writer.begin_array();
    writer.end_array();
  }
  // Calls take in the middle of the parse, so earlier elements may already be saved when a later
  // one proves unreadable. A restore relies on its transaction to undo them.
  static bool read(Reader& reader, const Token& token, OneAtATime<Record>& list) {
    if (token.kind != Token::Array) return reader.refuse_type(token, "a sequence");
    while (reader.next_element()) {
      Record element{};
      if (!json::read(reader, element)) break;
      ++list.count;
      list.take(std::move(element));
    }
    // The loop ends alike after the last element and after a broken one; only the reader's state
    // tells them apart.
    return reader.ok();
  }
};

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
  // An empty object, or anything that is not an object, leaves the stored settings alone instead
  // of replacing them with nothing.
  if (text == "{}" || !settings.is_object()) return {};
  remove_unsafe_settings(settings);

  // No backup carries the secret, and without it the connected account could not renew its token.
  const json::Value stored = load_settings(db);
  const auto protected_secret = json::text_member(stored, client_secret_key);
  // The stored secret is carried over only when the backup names the same client id, since it goes
  // with that id.
  if (protected_secret &&
      json::text_member(stored, "google_client_id") == json::text_member(settings, "google_client_id")) {
    settings[client_secret_key] = *protected_secret;
  }
  return db.kv_set(app_settings_key, json::to_text(settings));
}

Result<void> restore_event(Database& db, const CalendarEvent& event) {
  // Saving comes first: when it fails, the early return leaves the tombstone in place.
  TRY(db.save_event(event));
  // Or the next sync would delete it at Google, and then here again.
  return event.google_event_id.empty() ? Result<void>() : db.delete_event_tombstone(event.google_event_id);
}

using StreamedBackup = BackupDocument<OneAtATime>;

Result<void> read_one_at_a_time(std::string_view text, StreamedBackup& backup) {
  TRY(check_restorable_size(text.size()));
  const auto read = json::read_text_into(text, backup);
  if (!read) return fail("Tệp sao lưu không hợp lệ: {}", read.error());
  return {};
}

}  // namespace

Result<std::string> read_backup_file(const Path& file) {
  if (const auto size = size_of_file(file)) TRY(check_restorable_size(*size));
  auto text = read_file(file, largest_restorable_document);
  // The size above may be unavailable or outdated by now, so the read has its own limit. Passing
  // the largest number turns its error into the same message as an early refusal.
  if (!text && text.error() == larger_than(largest_restorable_document)) TRY(check_restorable_size(UINT64_MAX));
  if (!text) return fail("Không thể đọc tệp sao lưu: {}", text.error());
  return text;
}

Result<void> check_backup_document(std::string_view text) {
  StreamedBackup backup;
  return read_one_at_a_time(text, backup);
}

Result<std::string> restore_backup_document(Database& db, std::string_view text) {
  std::optional<std::string> first_error;
  // Write errors are noted, not returned, because a returned error would end the transaction. If
  // the second event and a later note fail, the other records stay and the answer is the event's
  // error.
  const auto note = [&](const auto& outcome) {
    if (!outcome && !first_error) first_error = outcome.error();
  };
  StreamedBackup backup;
  backup.events.take = [&](CalendarEvent&& event) { note(restore_event(db, event)); };
  backup.notes.take = [&](StickyNote&& sticky_note) { note(db.save_note(std::move(sticky_note))); };
  backup.countdowns.take = [&](CountdownItem&& countdown) { note(db.save_countdown(std::move(countdown))); };
  backup.holidays.take = [&](HolidayItem&& holiday) { note(db.save_holiday(std::move(holiday))); };
  backup.quotations.take = [&](QuotationItem&& quotation) { note(db.save_quotation(std::move(quotation))); };
  backup.contact_groups.take = [&](ContactGroup&& group) { note(db.save_contact_group(std::move(group))); };
  backup.contacts.take = [&](ContactItem&& contact) { note(db.save_contact(std::move(contact))); };
  backup.widget_configs.take = [&](WidgetConfig&& widget) { note(db.save_widget_config(widget)); };

  TRY(db.transaction(
      [&]() -> Result<void> {
        TRY(read_one_at_a_time(text, backup));
        // The parse fills settings_json, so this must follow it.
        note(restore_settings(db, backup.settings_json));
        return {};
      },
      OrphanFiles::Keep));
  if (first_error) return fail(*first_error);
  return fmt::format("Đã khôi phục thành công {} sự kiện và {} ghi chú.", backup.events.count, backup.notes.count);
}

}  // namespace orvane
