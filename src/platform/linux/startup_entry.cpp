/*
 * Turns starting at login on and off through a desktop entry in the XDG autostart folder. The
 * file's existence is the whole setting: enabling writes it with the current executable's path,
 * disabling removes it.
 */
#include "base/product.h"
#include "base/text.h"
#include "platform/file_system.h"
#include "platform/linux/posix.h"
#include "platform/process.h"
#include "platform/system_desktop.h"

namespace orvane {
namespace {

Result<Path> autostart_entry() {
  return TRY(xdg_folder("XDG_CONFIG_HOME", ".config")) / "autostart" / fmt::format("{}.desktop", product::identifier);
}

// Escaped twice: as an argument of the command line, and as a value of the entry.
std::string quoted_for_exec(const Path& program) {
  std::string text = program.native();
  // The backslash goes first, or it would double those added for the other characters.
  for (const std::string special : {"\\", "\"", "`", "$"}) text = replace_all(text, special, '\\' + special);
  // In all, a$b becomes a\$b and then a\\$b. A percent sign is doubled because Exec reads it as
  // the start of a field code.
  return '"' + replace_all(replace_all(replace_all(text, "\\", "\\\\"), "\n", "\\n"), "%", "%%") + '"';
}

}  // namespace

bool SystemDesktop::is_run_at_startup() {
  return autostart_entry().map(is_file).value_or(false);
}

Result<void> SystemDesktop::set_run_at_startup(bool on) {
  const Path entry = TRY(autostart_entry());
  if (!on) return remove_file(entry);
  TRY(create_folders(entry.parent_path()));
  return write_file_atomically(entry, fmt::format("[Desktop Entry]\nType=Application\nName={}\nExec={} --minimized\n",
                                                  product::name, quoted_for_exec(TRY(executable_path()))));
}

}  // namespace orvane
