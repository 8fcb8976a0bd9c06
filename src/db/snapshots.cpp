/*
 * Decides where automatic database snapshots live, how they are named, and whether one is usable.
 * The time in the name gives the order, so listing never reads file dates. Checks open the file
 * read-only through Connection and run SQLite's quick check.
 */
#include "db/snapshots.h"

#include <algorithm>
#include <array>

#include "base/path_safety.h"
#include "base/text.h"
#include "db/sql.h"
#include "platform/file_system.h"
#include "platform/folders.h"

namespace orvane {
namespace {

constexpr std::string_view prefix = "Orvane_Auto_";
constexpr std::string_view extension = ".db";

// Looks only at both ends of the name and at whether it is a file; the stamp between them is not
// examined, unlike in is_auto_backup_stem.
bool is_auto_backup_file_name(const Path& path) {
  const std::string name = path_text(path.filename());
  return name.starts_with(prefix) && name.ends_with(extension) && is_file(path);
}

// A trial run must not push the user's real snapshots out.
bool is_throwaway(const Path& data_dir) {
  const std::string text = ascii_lower(path_text(data_dir));
  return std::ranges::any_of(std::array{R"(\temp\)", "/tmp/", "orv_test", "qa_"},
                             [&](std::string_view mark) { return contains(text, mark); });
}

}  // namespace

Path resolve_backup_dir(const Path& data_dir, const std::optional<std::string>& backup_folder) {
  // An unsafe folder is treated like a missing one: it falls through to the defaults without an
  // error.
  if (backup_folder && is_safe_folder_path(*backup_folder)) return path_from_text(trim(*backup_folder));
  if (const auto documents = documents_folder(); documents && !is_throwaway(data_dir)) {
    return *documents / "Orvane_Backups";
  }
  return fallback_backup_dir(data_dir);
}

Path fallback_backup_dir(const Path& data_dir) {
  return data_dir / "auto_backups";
}

std::string auto_backup_file_name(const LocalTime& time) {
  // Fixed width with the largest unit first, so that the order of the names is the order of the
  // times.
  return fmt::format("{}{}{}", prefix, time.format("%Y%m%d_%H%M%S"), extension);
}

bool is_auto_backup_stem(std::string_view text) {
  // 12 characters of prefix and 15 of stamp make 27. The extension must already be cut off.
  if (text.size() != auto_backup_stem_size || !text.starts_with(prefix)) return false;
  const std::string_view stamp = text.substr(prefix.size());
  for (std::size_t at = 0; at < stamp.size(); ++at) {
    // Index 8 parts the date from the time: 20250615_093005. Only digits are checked, so month 99
    // passes.
    if (at == 8 ? stamp[at] != '_' : !is_ascii_digit(stamp[at])) return false;
  }
  return true;
}

std::vector<Path> list_auto_backup_snapshots(const Path& folder) {
  auto snapshots = list_folder(folder);
  std::erase_if(snapshots, std::not_fn(is_auto_backup_file_name));
  sort_newest_first(snapshots);
  return snapshots;
}

void sort_newest_first(std::vector<Path>& snapshots) {
  // Compares file names without their folders, so snapshots from several folders can be sorted
  // together.
  std::ranges::stable_sort(snapshots, std::greater(), [](const Path& path) { return path_text(path.filename()); });
}

bool sqlite_file_passes_quick_check(const Path& file) {
  if (!is_file(file)) return false;
  auto connection = Connection::open_connection_readonly(file);
  // Unknown counts as not passing, for instance when the file stayed locked.
  return connection && connection->quick_check() == Connection::Health::Sound;
}

// Whoever removed it shares the folder: what is left of another program's backup looks the same as this one's.
std::string new_snapshot_lost(const Path& file) {
  return fmt::format(
      "Tệp tạm {} của bản sao lưu đã bị xóa trong lúc sao lưu, có lẽ bởi một chương trình khác dùng chung thư mục này.",
      path_text(file));
}

Result<void> check_new_snapshot(const Path& file) {
  // The inner function brings every outcome to one place, where a missing file can replace the
  // error that its absence caused.
  const auto checked = [&]() -> Result<void> {
    auto connection = Connection::open_connection_readonly(file);
    if (!connection) {
      return fail("Không đọc được tệp tạm {} của bản sao lưu để kiểm tra: {}", path_text(file), connection.error());
    }
    switch (connection->quick_check()) {
      case Connection::Health::Sound: return {};
      case Connection::Health::Damaged:
        return fail("Bản sao lưu SQLite không đạt kiểm tra toàn vẹn (PRAGMA quick_check).");
      case Connection::Health::Unknown: break;
    }
    return fail("Không đọc được tệp tạm {} của bản sao lưu để kiểm tra.", path_text(file));
  }();
  // Whatever the check made of it, a file that is gone was taken away.
  if (!checked && !is_file(file)) return fail(new_snapshot_lost(file));
  return checked;
}

}  // namespace orvane
