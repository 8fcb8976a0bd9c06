/*
 * Plays the desktop with plain data: queries answer from the fields, while openings, error boxes
 * and the folder of the backup picker are written down for later. Links, paths and reveals all end
 * in `open_link`, so one hook or one list sees all three. Nothing here locks, so a test that reads
 * a field while another thread calls in has to put the two in order itself.
 */
#pragma once

#include <functional>

#include "platform/desktop.h"

namespace orvane {

// A desktop that touches nothing. Tests set what it answers and look at what it was asked.
struct FakeDesktop final : Desktop {
  WindowsEnv env{"Windows 11 (Build 22631)", 10, 0, 22631, false, true, true, true, "full"};
  Rect area{0, 0, 1920, 1040};
  std::vector<std::string> picked;
  bool runs_at_startup = false;
  Result<void> startup_outcome;

  Path backup_picker_folder;

  std::vector<std::string> opened;
  std::vector<std::string> error_boxes;
  // Plays the browser or the file manager.
  std::function<Result<void>(const std::string& target)> on_open;
  std::function<void(const std::string& text)> on_error_box;

  WindowsEnv windows_env() override { return env; }
  Rect work_area() override { return area; }

  std::optional<std::string> pick_single_file_dialog(const std::string&) override {
    return picked.empty() ? std::nullopt : std::optional(picked.front());
  }
  std::vector<std::string> pick_multiple_files_dialog(const std::string&) override { return picked; }
  std::optional<std::string> pick_backup_file_dialog(const std::string& title, const Path& folder) override {
    backup_picker_folder = folder;
    return pick_single_file_dialog(title);
  }
  void show_error_box(const std::string& title, const std::string& message) override {
    error_boxes.push_back(title + "\n" + message);
    if (on_error_box) on_error_box(error_boxes.back());
  }

  Result<void> open_link(const std::string& url) override {
    // A hook gets the target alone: `opened` stays as it was, and the caller sees the hook's
    // result.
    if (on_open) return on_open(url);
    opened.push_back(url);
    return {};
  }
  Result<void> open_path(const Path& path) override { return open_link(path_text(path)); }
  Result<void> reveal_path(const Path& path) override { return open_path(path); }

  bool is_run_at_startup() override { return runs_at_startup; }
  Result<void> set_run_at_startup(bool on) override {
    // A failing outcome leaves the flag alone, so a later query still tells the old setting.
    if (startup_outcome) runs_at_startup = on;
    return startup_outcome;
  }
};

}  // namespace orvane
