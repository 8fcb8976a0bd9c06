/*
 * Takes the process from starting the shell to its end: the hub window, then the data and
 * background threads, then the event loop. A step that fails ends the process with a failure
 * status, so later steps can count on the earlier ones.
 */
#include "app/run.h"

#include <cstdio>
#include <cstdlib>

#include "app/setup.h"
#include "live_wallpaper/video_scheme.h"
#include "windows_mgr/hub_window.h"

namespace orvane {
namespace {

[[noreturn]] void end_process(int status) {
  // _Exit runs no destructors or exit handlers and need not flush C streams, so that is done
  // first.
  std::fflush(nullptr);
  std::_Exit(status);
}

void end_if_shell_failed(Desktop& desktop, const Result<void>& outcome) {
  if (outcome) return;
  desktop.show_error_box("Orvane Pro — Không thể khởi chạy",
                         fmt::format("Ứng dụng gặp lỗi khi khởi tạo giao diện WebView2:\n{}\n\nNếu bạn đang dùng "
                                     "Windows 7/8/10 cũ, vui lòng cài đặt Microsoft Edge WebView2 Runtime.",
                                     outcome.error()));
  end_process(EXIT_FAILURE);
}

}  // namespace

void run(Shell& shell, const Services& services, const Start& start) {
  end_if_shell_failed(services.desktop, shell.start(start.web_data_dir, {video_scheme}));
  // Answers without a database until setup_app registers the handler that has one.
  shell.handle_scheme(video_scheme,
                      [](const SchemeRequest& request) { return video_scheme_handler(nullptr, request); });
  end_if_shell_failed(services.desktop, create_hub_window(shell, !start.minimized));

  const auto application = setup_app(services, shell, start.data_dir);
  // No box here, as setup_app has already shown one for a database that did not open.
  if (!application || !start_background_threads((*application)->app, start.session)) end_process(EXIT_FAILURE);

  end_if_shell_failed(services.desktop, shell.run());
  end_process(EXIT_SUCCESS);
}

}  // namespace orvane
