/*
 * Collects the folders, arguments and system services of the real desktop and runs the application
 * on them. The check for another instance comes first, so a second start exits with success before
 * any data is opened.
 */
#include <algorithm>
#include <cstdlib>

#include "app/run.h"
#include "platform/folders.h"
#include "platform/process.h"
#include "platform/single_instance.h"
#include "platform/system_clock.h"
#include "windows_mgr/hub_window.h"

namespace orvane {

void run_on_desktop(std::unique_ptr<Backend> backend, const PackedPages& pages, HttpTransport& http) {
  Shell shell(std::move(backend), pages);
  // Stays held until the process ends, since run never returns; shell, which the callback refers
  // to, lives as long.
  const auto only_instance = acquire_single_instance([&shell] { show_hub(shell); });
  if (!only_instance) std::exit(EXIT_SUCCESS);

  const Path fallback = temp_folder() / "Orvane";
  const Start start{.data_dir = app_data_folder().value_or(fallback),
                    .web_data_dir = local_data_folder().value_or(fallback) / "web",
                    .minimized = std::ranges::count(command_line_arguments(), "--minimized") > 0};
  const auto desktop = make_system_desktop();
  const auto wallpaper_desktop = make_system_wallpaper_desktop();
  run(shell, {system_clock(), http, *desktop, *wallpaper_desktop}, start);
}

}  // namespace orvane
