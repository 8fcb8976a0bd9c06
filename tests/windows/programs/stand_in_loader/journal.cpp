/*
 * Appends journal lines to a file that stays open for the life of the process, and runs tasks
 * later by posting them to a window of its own.
 */
#include "journal.h"

#include "base/text.h"
#include "shell/webview2/win32_window.h"

namespace orvane::webview2::stand_in {

void note(HWND window, std::string_view what) {
  // Opened on the first call; append access puts each write at the end, and the sharing flags let
  // a test read meanwhile.
  static const HANDLE file = CreateFileW(_wgetenv(L"STAND_IN_JOURNAL"), FILE_APPEND_DATA,
                                         FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS, 0, nullptr);
  // Keeps an entry on one line: "a\r\nb" is written as "a|b".
  const std::string line = fmt::format("{}\t{}\n", reinterpret_cast<std::uintptr_t>(window),
                                       replace_all(replace_all(what, "\r", ""), "\n", "|"));
  DWORD written = 0;
  WriteFile(file, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
}

void expect_host_thread() {
  static const DWORD host_thread = GetCurrentThreadId();
  if (GetCurrentThreadId() != host_thread) note(nullptr, "fault: used from another thread");
}

void later(std::function<void()> task) {
  static const Win32Window* const messenger = [] {
    auto* window = new Win32Window;
    ignore(window->create({.class_name = L"StandInMessenger"}, [](UINT message, WPARAM, LPARAM posted) {
      if (message == WM_APP)
        (*std::unique_ptr<std::function<void()>>(reinterpret_cast<std::function<void()>*>(posted)))();
      // The posted pointer owns the task, so the unique_ptr above frees it once it has run.
      return std::nullopt;
    }));
    return window;
  }();
  expect_host_thread();
  PostMessageW(messenger->handle(), WM_APP, 0, reinterpret_cast<LPARAM>(new std::function(std::move(task))));
}

}  // namespace orvane::webview2::stand_in
