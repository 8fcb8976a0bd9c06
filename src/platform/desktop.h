#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/files.h"
#include "base/geometry.h"
#include "base/result.h"
#include "platform/windows_env.h"

namespace orvane {

// What the user's desktop session does for us. Passed in, so that tests and the headless driver touch none of it.
// Safe to call from any thread.
class Desktop {
 public:
  virtual ~Desktop() = default;

  virtual WindowsEnv windows_env() = 0;
  // Of the primary monitor, in physical pixels.
  virtual Rect work_area() = 0;

  // These block until the user has chosen; never call them on the event-loop thread.
  virtual std::optional<std::string> pick_single_file_dialog(const std::string& title) = 0;
  virtual std::vector<std::string> pick_multiple_files_dialog(const std::string& title) = 0;
  // Offers only JSON documents, in `folder` unless it is empty.
  virtual std::optional<std::string> pick_backup_file_dialog(const std::string& title, const Path& folder) = 0;
  virtual void show_error_box(const std::string& title, const std::string& message) = 0;

  // Hand a link, file or folder to its default handler, unchecked.
  virtual Result<void> open_link(const std::string& url) = 0;
  virtual Result<void> open_path(const Path& path) = 0;
  virtual Result<void> reveal_path(const Path& path) = 0;

  virtual bool is_run_at_startup() = 0;
  virtual Result<void> set_run_at_startup(bool on) = 0;
};

std::unique_ptr<Desktop> make_system_desktop();

}  // namespace orvane
