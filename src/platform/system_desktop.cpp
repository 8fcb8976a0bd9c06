/*
 * Holds the parts of SystemDesktop that are written in terms of other functions. Each dialog only
 * chooses its file filters and whether several files may be picked, then leaves the work to
 * pick_files.
 */
#include "platform/system_desktop.h"

namespace orvane {

const WindowsEnv& windows_env() {
  // Detected at the first call and kept until the process ends, so a later change is not noticed.
  // The first call may come from several threads at once; the language runs the detection once.
  static const WindowsEnv env = detect_windows_env();
  return env;
}

WindowsEnv SystemDesktop::windows_env() {
  // Without the qualifier the name would find this method itself and recurse without end.
  return orvane::windows_env();
}

std::optional<std::string> SystemDesktop::pick_single_file_dialog(const std::string& title) {
  static constexpr FileFilter filters[] = {
      {"Video nền động (MP4, WebM, MKV, MOV)", "*.mp4;*.webm;*.mkv;*.mov;*.m4v"},
      {"Tất cả tệp (*.*)", "*.*"},
  };
  const auto picked = pick_files(title, filters, false);
  // An empty list means that nothing was picked, and front() must not be called on it.
  return picked.empty() ? std::nullopt : std::optional(picked.front());
}

std::vector<std::string> SystemDesktop::pick_multiple_files_dialog(const std::string& title) {
  static constexpr FileFilter filters[] = {
      {"Tất cả tệp đính kèm (*.*)", "*.*"},
      {"Tài liệu văn phòng (PDF, Word, Excel, PowerPoint)",
       "*.pdf;*.doc;*.docx;*.xls;*.xlsx;*.csv;*.ppt;*.pptx;*.txt;*.md"},
      {"Hình ảnh (PNG, JPG, WebP, SVG)", "*.png;*.jpg;*.jpeg;*.webp;*.gif;*.bmp;*.svg"},
      {"Tệp nén (ZIP, RAR, 7Z)", "*.zip;*.rar;*.7z"},
  };
  return pick_files(title, filters, true);
}

std::optional<std::string> SystemDesktop::pick_backup_file_dialog(const std::string& title, const Path& folder) {
  // Beside the backups lie snapshots, calendars and files still being written, none of which a restore takes.
  static constexpr FileFilter filters[] = {{"Tệp sao lưu JSON (*.json)", "*.json"}};
  const auto picked = pick_files(title, filters, false, folder);
  return picked.empty() ? std::nullopt : std::optional(picked.front());
}

std::unique_ptr<Desktop> make_system_desktop() {
  return std::make_unique<SystemDesktop>();
}

}  // namespace orvane
