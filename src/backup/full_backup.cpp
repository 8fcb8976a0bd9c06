/*
 * Gathers the user's records and settings into one document and turns it into JSON, as a string or
 * directly into a file, and reads such a document back. Both outputs come from the same collecting
 * step and the same layout. The size limit binds only the reading side; a document that was
 * written too large gets a warning text instead.
 */
#include "backup/full_backup.h"

#include "base/product.h"
#include "json/json.h"
#include "platform/file_system.h"
#include "settings/settings.h"

namespace orvane {
namespace {

constexpr std::uint64_t mebibyte = 1024 * 1024;

std::string without_client_secret(const std::string& settings_text) {
  auto settings = json::parse(settings_text);
  if (!settings) return settings_text;
  // Blanked only where the key exists, so the copy gains no key that the stored settings lack.
  if (settings->contains(client_secret_key)) (*settings)[client_secret_key] = "";
  return json::to_text(*settings);
}

// Record must have an is_custom member, as holidays and quotations do.
template <typename Record>
std::vector<Record> only_custom(std::vector<Record> records) {
  std::erase_if(records, [](const Record& record) { return !record.is_custom; });
  return records;
}

// The first list that cannot be read fails the whole call, so no partial document comes out.
Result<FullBackupPayload> list_full_backup(Database& db, const Clock& clock) {
  FullBackupPayload backup{std::string(product::version), clock.timestamp()};
  // Settings that were never stored become "{}", while a failed read is still an error.
  backup.settings_json = without_client_secret(TRY(db.kv_get(app_settings_key)).value_or("{}"));
  backup.events = TRY(db.list_events());
  backup.notes = TRY(db.list_notes());
  backup.countdowns = TRY(db.list_countdowns());
  backup.holidays = only_custom(TRY(db.list_holidays()));
  backup.quotations = only_custom(TRY(db.list_quotations()));
  backup.contact_groups = TRY(db.list_contact_groups());
  backup.contacts = TRY(db.list_contacts());
  backup.widget_configs = TRY(db.list_widget_configs());
  return backup;
}

}  // namespace

Result<std::string> build_full_backup_payload(Database& db, const Clock& clock) {
  return json::to_text(TRY(list_full_backup(db, clock)), json::Layout::Indented);
}

Result<std::uint64_t> write_full_backup_file(Database& db, const Clock& clock, const Path& target) {
  const auto backup = TRY(list_full_backup(db, clock));
  std::uint64_t written = 0;
  TRY(fill_file_atomically(target, [&](OutputFile& file) -> Result<void> {
    Result<void> outcome;
    const auto write = [&](std::string_view piece) {
      // The callback has no way to report a failure to the writer, so the first one is kept, later
      // pieces are skipped, and the error is returned at the end.
      if (outcome) outcome = file.write(piece);
      // Counts skipped pieces too, but the total is answered only if the file was completed.
      written += piece.size();
    };
    json::Writer writer(json::Layout::Indented);
    writer.pass_on(1024 * 1024, write);
    json::write(writer, backup);
    // Writes what the writer has not yet passed on; without it the file would lack its end.
    write(writer.take());
    return outcome;
  }));
  return written;
}

Result<void> check_restorable_size(std::uint64_t bytes) {
  // Exactly 256 MB still passes.
  if (bytes > largest_restorable_document) {
    return fail("Tệp sao lưu JSON vượt quá giới hạn {} MB.", largest_restorable_document / mebibyte);
  }
  return {};
}

std::optional<std::string> unrestorable_size_warning(std::uint64_t bytes) {
  if (check_restorable_size(bytes)) return std::nullopt;
  // The size is rounded up, so a document one byte over the limit is given as 257 MB and not as
  // 256 MB over a limit of 256.
  return fmt::format("Tệp sao lưu JSON nặng {} MB, vượt quá giới hạn {} MB, nên không thể khôi phục từ tệp này.",
                     (bytes + mebibyte - 1) / mebibyte, largest_restorable_document / mebibyte);
}

Result<FullBackupPayload> read_full_backup_payload(std::string_view text) {
  // The text is in memory by now, so this check spares only the parsing and the records it would
  // build.
  TRY(check_restorable_size(text.size()));
  auto backup = json::from_text<FullBackupPayload>(text);
  if (!backup) return fail("Tệp sao lưu không hợp lệ: {}", backup.error());
  return backup;
}

}  // namespace orvane
