/*
 * Turns paths chosen by the user into attachment records, copies the files into the attachments
 * folder on request, and removes such copies once no record names them. Staging writes nothing to
 * the database. Deletion is meant to run after the records are gone, as Database::transaction
 * does, because a path that is still named is kept.
 */
#include <algorithm>

#include "base/path_safety.h"
#include "db/store.h"
#include "platform/file_system.h"

namespace orvane {
namespace {

constexpr std::uint64_t largest_copy = 100 * 1024 * 1024;

// Compares the exact text, so another spelling of the same path does not count. One hit in either
// table is enough, hence the LIMIT.
Result<bool> is_attached(Connection& sql, std::string_view path) {
  return sql.has_rows(
      "SELECT 1 FROM event_attachments WHERE file_path = ?1 "
      "UNION ALL SELECT 1 FROM note_attachments WHERE file_path = ?1 LIMIT 1",
      {path});
}

// Eight characters of a fresh UUID go before the name, as in 3f2a9c1e_report.pdf, so files of the
// same name can lie side by side. A name already taken draws a new UUID.
Path unused_copy_path(const Path& folder, const std::string& file_name) {
  while (true) {
    Path path = folder / path_from_text(new_uuid().substr(0, 8) + "_" + sanitize_attachment_file_name(file_name));
    if (!path_exists(path)) return path;
  }
}

Result<std::vector<StagedAttachment>> copy_into(const Path& folder, std::vector<StagedAttachment> files) {
  if (const auto made = create_folders(folder); !made) {
    return fail("Không thể tạo thư mục tệp đính kèm: {}", made.error());
  }
  const auto too_large = [](const StagedAttachment& file) {
    return fail(
        "Tệp '{}' vượt quá giới hạn 100 MB khi lưu bản sao an toàn. "
        "Hãy tắt tùy chọn lưu bản sao để chỉ liên kết đường dẫn gốc.",
        file.file_name);
  };
  // Before the first copy, since nothing would ever clear away the copies of a refused choice.
  for (const StagedAttachment& file : files) {
    // file_size is signed and the limit is not. A plain comparison would convert a negative size
    // to a huge one. Exactly 104857600 bytes passes.
    if (std::cmp_greater(file.file_size, largest_copy)) return too_large(file);
  }
  for (StagedAttachment& file : files) {
    const Path source = path_from_text(file.file_path);
    // Already in the attachments folder: it keeps its path and gets no second copy.
    if (is_inside_folder(source, folder)) continue;
    const Path target = unused_copy_path(folder, file.file_name);
    // The size asked above may be wrong: some files report 0 bytes and never end.
    if (const auto copied = copy_file_atomically(source, target, largest_copy); !copied) {
      // The limit is recognized by its error text, so this must stay the same larger_than message
      // that the copy reports.
      if (copied.error() == larger_than(largest_copy)) return too_large(file);
      return fail("Không thể sao chép tệp '{}': {}", file.file_name, copied.error());
    }
    // Only the path moves to the copy; file_name keeps the name the user knows.
    file.file_path = path_text(target);
  }
  return files;
}

}  // namespace

Result<std::vector<StagedAttachment>> Database::stage_attachments(const std::vector<std::string>& paths,
                                                                  bool copy) const {
  std::vector<StagedAttachment> files;
  for (const std::string& untrimmed : paths) {
    const std::string_view text = trim(untrimmed);
    if (is_unsafe_path(text)) continue;
    const Path path = path_from_text(text);
    if (!is_file(path)) continue;
    // The path is stored trimmed. A size that cannot be read counts as 0 and does not drop the
    // file.
    files.push_back({.id = new_uuid(),
                     .file_name = path.has_filename() ? path_text(path.filename()) : "tep_dinh_kem",
                     .file_path = std::string(text),
                     .file_size = static_cast<std::int64_t>(size_of_file(path).value_or(0))});
  }
  return copy ? copy_into(attachments_dir(), std::move(files)) : files;
}

bool Database::is_known_attachment_path(std::string_view path) {
  const auto sql = connection_->lock();
  return sql && is_attached(**sql, path).value_or(false);
}

void delete_orphan_attachment_file(Connection& sql, const Path& folder, const std::string& text) {
  // A failed query counts as attached, the opposite of is_known_attachment_path: in doubt the file
  // stays.
  if (is_unsafe_path(text) || is_attached(sql, text).value_or(true)) return;
  const Path path = path_from_text(text);
  // Asked of the path as written, because canonical_path below would resolve both links and "..".
  // Whole components are compared, so a name like a..b does not match here.
  if (std::count(path.begin(), path.end(), "..") > 0 || is_link(path) || !is_inside_folder(path, folder)) return;
  if (const auto file = canonical_path(path); file && is_file(*file)) ignore(remove_file(*file));
}

}  // namespace orvane
