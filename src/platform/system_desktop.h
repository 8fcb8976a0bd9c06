#pragma once

#include <span>

#include "platform/desktop.h"

namespace orvane {

inline constexpr Rect fallback_work_area{0, 0, 1920, 1040};

struct FileFilter {
  std::string_view name;
  std::string_view patterns;  // separated by ";"
};

// The real Desktop. What is not defined in system_desktop.cpp is defined once for each system.
class SystemDesktop final : public Desktop {
 public:
  WindowsEnv windows_env() override;
  Rect work_area() override;

  std::optional<std::string> pick_single_file_dialog(const std::string& title) override;
  std::vector<std::string> pick_multiple_files_dialog(const std::string& title) override;
  std::optional<std::string> pick_backup_file_dialog(const std::string& title, const Path& folder) override;
  void show_error_box(const std::string& title, const std::string& message) override;

  Result<void> open_link(const std::string& url) override;
  Result<void> open_path(const Path& path) override;
  Result<void> reveal_path(const Path& path) override;

  bool is_run_at_startup() override;
  Result<void> set_run_at_startup(bool on) override;

 private:
  // Opens in `folder`, or in the home folder when it is empty.
  std::vector<std::string> pick_files(const std::string& title, std::span<const FileFilter> filters, bool several,
                                      const Path& folder = {});
};

}  // namespace orvane
