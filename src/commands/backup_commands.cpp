#include "backup/local_backup.h"
#include "backup/restore.h"
#include "base/path_safety.h"
#include "commands/command.h"
#include "platform/file_system.h"
#include "settings/settings.h"

namespace orvane {
namespace {

Result<std::string> export_backup_json(App& app) {
  return build_full_backup_payload(app.db, app.clock);
}

Result<std::string> restore_and_tell(App& app, std::string_view text) {
  auto outcome = restore_backup_document(app.db, text);
  for (const char* event : {"events-changed", "notes-changed", "countdowns-changed", "holidays-changed",
                            "quotations-changed", "widgets-changed"}) {
    app.shell.broadcast(event);
  }
  // The pages save back what they are given, so a protected secret would be protected twice.
  if (const auto settings = with_clear_client_secret(load_settings(app.db)); !settings.is_null()) {
    app.shell.broadcast("settings-changed", settings);
  }
  return outcome;
}

Result<std::string> restore_backup_json(App& app, const std::string& text) {
  // Read first: each safety backup pushes an older snapshot out, and a wrong file must not cost one.
  TRY(check_backup_document(text));
  ignore(run_local_backup(app.db, app.clock));
  return restore_and_tell(app, text);
}

// Opens where the program keeps its own backups, and offers nothing but documents.
std::optional<std::string> pick_backup_file(App& app) {
  const Path folder = local_backup_folder(app.db);
  return app.desktop.pick_backup_file_dialog("Chọn tệp sao lưu JSON — Orvane Pro", is_folder(folder) ? folder : Path());
}

// The text never passes through a page, which would hold several copies of it. Nor is it held during the safety
// backup, which makes a document of its own: it is read again after that.
Result<std::string> restore_backup_file(App& app, const std::string& path) {
  const Path file = path_from_text(path);
  TRY(check_backup_document(TRY(read_backup_file(file))));
  ignore(run_local_backup(app.db, app.clock));
  return restore_and_tell(app, TRY(read_backup_file(file)));
}

// The kept copy that the notice names, found here from the stored notice: a page never chooses which file this
// restores.
Result<std::string> restore_start_notice_backup(App& app, std::uint64_t index) {
  const auto notices = TRY(app.db.start_notices());
  if (index >= notices.size() || notices[index].kept_backup.empty()) {
    return fail("Thông báo này không kèm tệp sao lưu nào để khôi phục.");
  }
  const std::string kept = notices[index].kept_backup;
  auto outcome = TRY(restore_backup_file(app, kept));
  TRY(app.db.mark_start_notice_restored(kept, outcome));
  return outcome;
}

// For a document that the page has written.
std::optional<std::string> backup_size_warning(App&, std::uint64_t bytes) {
  return unrestorable_size_warning(bytes);
}

LocalBackupStatus get_local_backup_status(App& app) {
  return local_backup_status(app.db);
}

Result<LocalBackupStatus> run_local_backup_now(App& app) {
  TRY(run_local_backup(app.db, app.clock));
  return local_backup_status(app.db);
}

Result<std::string> open_local_backup_folder(App& app) {
  const Path folder = local_backup_folder(app.db);
  // A restored setting could name a program, which opening would run.
  if (is_unsafe_path(path_text(folder)) || !create_folders(folder) || !is_folder(folder)) {
    return fail("Đường dẫn thư mục sao lưu không hợp lệ.");
  }
  ignore(app.desktop.open_path(folder));
  return path_text(folder);
}

}  // namespace

Commands backup_commands() {
  static constexpr Command rows[] = {
      sync_command<export_backup_json>("export_backup_json"),
      sync_command<restore_backup_json>("restore_backup_json", "jsonStr"),
      async_command<pick_backup_file>("pick_backup_file").failing_with("Lỗi hộp thoại chọn tệp: "),
      async_command<restore_backup_file>("restore_backup_file", "path").failing_with("Lỗi khôi phục sao lưu: "),
      async_command<restore_start_notice_backup>("restore_start_notice_backup", "index")
          .failing_with("Lỗi khôi phục sao lưu: "),
      sync_command<backup_size_warning>("backup_size_warning", "bytes"),
      sync_command<get_local_backup_status>("get_local_backup_status"),
      async_command<run_local_backup_now>("run_local_backup_now").failing_with("Lỗi tác vụ sao lưu cục bộ: "),
      sync_command<open_local_backup_folder>("open_local_backup_folder"),
  };
  return rows;
}

}  // namespace orvane
