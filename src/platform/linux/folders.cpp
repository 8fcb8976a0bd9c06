/*
 * Resolves the per-user folders from environment variables. Data and state folders go through one
 * helper that prefers an XDG variable to HOME, and both end in the product identifier; they are
 * only computed here, not created. The documents folder is returned only if it exists.
 */
#include "platform/folders.h"

#include "base/product.h"
#include "base/text.h"
#include "platform/file_system.h"
#include "platform/linux/posix.h"
#include "platform/process.h"

namespace orvane {

Result<Path> xdg_folder(const std::string& variable, std::string_view under_home) {
  // The XDG rules want absolute paths, so XDG_DATA_HOME=data is ignored and HOME decides.
  if (const auto folder = environment_variable(variable); folder && folder->starts_with('/')) return Path(*folder);
  if (const auto home = environment_variable("HOME")) return Path(*home) / under_home;
  return fail("HOME is not set");
}

Result<Path> app_data_folder() {
  return TRY(xdg_folder("XDG_DATA_HOME", ".local/share")) / product::identifier;
}

Result<Path> local_data_folder() {
  return TRY(xdg_folder("XDG_STATE_HOME", ".local/state")) / product::identifier;
}

std::optional<Path> documents_folder() {
  const auto home = environment_variable("HOME");
  if (!home) return std::nullopt;
  Path folder = Path(*home) / "Documents";

  // A Vietnamese desktop calls it "Tài liệu".
  const Path config = xdg_folder("XDG_CONFIG_HOME", ".config").value_or(Path());
  const std::string named_folders = read_file(config / "user-dirs.dirs").value_or("");
  for (const auto line : split(named_folders, '\n')) {
    const auto parts = split(line, '"');
    // A line like XDG_DOCUMENTS_DIR="$HOME/Papers" splits at its quotes into the name, the value
    // and an empty rest; commented lines fail the name test.
    if (parts.size() == 3 && parts[0] == "XDG_DOCUMENTS_DIR=") folder = replace_all(parts[1], "$HOME", *home);
  }
  return is_folder(folder) ? std::optional(folder) : std::nullopt;
}

}  // namespace orvane
