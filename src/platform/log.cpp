/*
 * Writes one formatted line per call to the log file, moving older files aside first, with one
 * process-wide lock around both steps.
 */
#include "platform/log.h"

#include <mutex>

#include "platform/file_system.h"

namespace orvane {

void append_log_line(const Path& data_dir, std::string_view level, std::string_view message, const Clock& clock) {
  constexpr std::uintmax_t rotation_size = 1024 * 1024;
  static std::mutex log_lock;
  const std::lock_guard held(log_lock);

  const Path folder = data_dir / "logs";
  const Path current = folder / "app.log";
  std::error_code error;
  create_directories(folder, error);
  // A missing file sets the error and skips the rotation. The oldest file goes first, so that each
  // rename finds its new name free.
  if (const auto size = file_size(current, error); !error && size >= rotation_size) {
    remove(folder / "app.2.log", error);
    rename(folder / "app.1.log", folder / "app.2.log", error);
    rename(current, folder / "app.1.log", error);
  }
  ignore(append_to_file(current,
                        fmt::format("[{}] [{}] {}\n", clock.local_now().format("%Y-%m-%d %H:%M:%S"), level, message)));
}

}  // namespace orvane
