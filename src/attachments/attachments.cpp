/*
 * Decides whether a file named by text may be handed to the desktop, and then opens it or shows it
 * in its folder. Both ways trim the text, refuse certain path forms, look for the file and ask
 * whether it belongs to the application's attachments. Opening may start a program, so it alone
 * also tests the extension and the execute permission.
 */
#include "attachments/attachments.h"

#include <algorithm>

#include "base/path_safety.h"
#include "base/text.h"
#include "db/database.h"
#include "platform/desktop.h"
#include "platform/file_system.h"

namespace orvane {
namespace {

// clang-format off
constexpr std::string_view blocked_extensions[] = {
    "ade", "adp", "application", "appref-ms", "bat", "chm", "cmd", "com", "cpl", "desktop", "diagcab", "dll", "docm",
    "drv", "exe", "gadget", "hta", "img", "inf", "iso", "jar", "js", "jse", "library-ms", "lnk", "msc", "msi", "msp",
    "ocx", "pif", "pptm", "ps1", "psd1", "psm1", "reg", "scf", "scr", "search-ms", "settingcontent-ms", "sys", "url",
    "vbe", "vbs", "vhd", "vhdx", "website", "wsf", "wsh", "xlam", "xll", "xlsm",
};
// clang-format on

// Read as Windows does, which drops dots and blanks from the end of a name and runs a file called just ".bat".
bool has_blocked_extension(const Path& file) {
  // "Run.BAT. " becomes "run.bat" and yields "bat". A bare ".bat" has its dot at position 0 and
  // yields the same.
  std::string name = ascii_lower(path_text(file.filename()));
  // For a name of nothing but dots and blanks the search gives npos, and npos + 1 is 0, so the
  // whole name goes.
  name.erase(name.find_last_not_of(". ") + 1);
  const auto dot = name.rfind('.');
  // Only the part after the last dot counts: "photo.jpg.exe" is an "exe". A name without a dot is
  // not blocked here.
  return dot != std::string::npos && std::ranges::count(blocked_extensions, name.substr(dot + 1));
}

bool is_marked_executable(const Path& file) {
  using std::filesystem::perms;
  std::error_code unreadable;  // gives perms::unknown, in which every bit is set
  const perms given = std::filesystem::status(file, unreadable).permissions();
  // One of the three bits is enough, so a file whose permissions cannot be read is refused like a
  // program.
  return (given & (perms::owner_exec | perms::group_exec | perms::others_exec)) != perms::none;
}

// Either condition is enough, and the database is asked only about a path outside the attachments
// folder.
Result<void> check_trusted(Database& db, std::string_view path) {
  if (is_inside_folder(path_from_text(path), db.attachments_dir()) || db.is_known_attachment_path(path)) return {};
  return fail("Tệp này không nằm trong danh sách tệp đính kèm hợp lệ.");
}

}  // namespace

Result<void> open_attachment_file(Database& db, Desktop& desktop, std::string_view file_path) {
  const std::string_view path = trim(file_path);
  if (is_unsafe_path(path)) {
    return fail("Không hỗ trợ mở trực tiếp tệp qua đường dẫn mạng UNC hoặc luồng ẩn vì lý do bảo mật.");
  }
  // Links and short names hide what a file is, so the resolved path is the one that is tested and opened.
  const auto file = canonical_path(path_from_text(path));
  // A folder is turned away here as well, since only a file may be opened.
  if (!file || !is_file(*file)) {
    return fail("Không tìm thấy tệp đính kèm tại: {}. Tệp gốc có thể đã bị di chuyển hoặc xóa.", path);
  }
  // A link "plan.txt" that leads to "setup.exe" is judged as "setup.exe".
  if (has_blocked_extension(*file) || is_marked_executable(*file)) {
    return fail(
        "Vì lý do bảo mật, không cho phép thực thi trực tiếp tệp chương trình/script từ ghi chú. "
        "Hãy dùng nút Mở thư mục chứa tệp.");
  }
  // Must stay ahead of open_path, as TRY returns the refusal before anything is opened.
  TRY(check_trusted(db, path));
  if (const auto opened = desktop.open_path(*file); !opened) return fail("Không thể mở tệp: {}", opened.error());
  return {};
}

// Showing a file does not start it, so programs are allowed here; this is the way out that the
// refusal in open_attachment_file suggests. A folder passes too, since the path only has to exist.
Result<void> reveal_attachment_file(Database& db, Desktop& desktop, std::string_view file_path) {
  const std::string_view path = trim(file_path);
  if (is_unsafe_path(path)) return fail("Đường dẫn tệp không hợp lệ hoặc không được hỗ trợ.");
  const Path file = path_from_text(path);
  if (!path_exists(file)) return fail("Không tìm thấy tệp tại: {}", path);
  TRY(check_trusted(db, path));
  if (const auto shown = desktop.reveal_path(file); !shown)
    return fail("Không thể mở Windows Explorer: {}", shown.error());
  return {};
}

}  // namespace orvane
