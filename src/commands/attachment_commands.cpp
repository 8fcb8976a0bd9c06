/*
 * Brings files into the attachment store and opens or reveals them again. Picked files and files
 * whose paths the page already knows both end in stage_files, so they are staged alike.
 */
#include "attachments/attachments.h"
#include "commands/command.h"
#include "db/database.h"

namespace orvane {
namespace {

using Staged = Result<std::vector<StagedAttachment>>;

// A missing or null copyToVault counts as true, so a file is left uncopied only when the page says
// so.
Staged stage_files(App& app, const std::vector<std::string>& paths, std::optional<bool> copy) {
  return app.db.stage_attachments(paths, copy.value_or(true));
}

// A dialog closed without a choice gives an empty list, not an error. The row is async, so the
// open dialog does not hold up the event-loop thread.
Staged pick_files(App& app, std::optional<bool> copy) {
  const auto paths = app.desktop.pick_multiple_files_dialog("Chọn tệp đính kèm — Orvane Pro");
  if (paths.empty()) return {};
  return stage_files(app, paths, copy);
}

Result<void> open_file(App& app, const std::string& path) {
  return open_attachment_file(app.db, app.desktop, path);
}

Result<void> reveal_file(App& app, const std::string& path) {
  return reveal_attachment_file(app.db, app.desktop, path);
}

}  // namespace

Commands attachment_commands() {
  static constexpr Command rows[] = {
      async_command<pick_files>("pick_attachment_files", "copyToVault").failing_with("Lỗi hộp thoại chọn tệp: "),
      sync_command<stage_files>("stage_attachment_files", "paths", "copyToVault"),
      sync_command<open_file>("open_attachment_file", "filePath"),
      sync_command<reveal_file>("reveal_attachment_file", "filePath"),
  };
  return rows;
}

}  // namespace orvane
