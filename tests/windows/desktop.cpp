/*
 * Drives real windows, processes and input through Win32 for the tests. Whatever takes time goes
 * through `wait_until`, which polls and throws when the time is up, so a hang becomes a failed
 * test.
 */
#include "desktop.h"

#include <stdexcept>

#include "platform/windows/win32.h"
#include "shell/webview2/monitors.h"

namespace orvane {

void wait_until(std::string_view what, const std::function<bool()>& condition) {
  for (const ULONGLONG start = GetTickCount64(); !condition(); Sleep(10)) {
    if (GetTickCount64() - start > 60'000) throw std::runtime_error(fmt::format("waited in vain for: {}", what));
  }
}

Process::Process(const Path& program, const std::string& arguments, const Path& working_folder) {
  // The path is quoted because it may hold spaces. The line is a local, writable string, since
  // CreateProcessW may change the buffer it is given.
  std::wstring line = to_wide(fmt::format("\"{}\" {}", path_text(program), arguments));
  STARTUPINFOW startup{.cb = sizeof startup};
  if (!CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      working_folder.empty() ? nullptr : working_folder.c_str(), &startup, &info_)) {
    throw std::runtime_error(fmt::format("cannot start {} (error {})", path_text(program), GetLastError()));
  }
}

Process::~Process() {
  TerminateProcess(info_.hProcess, 1);
  // Termination is asynchronous; without this wait the program's files could still be in use when
  // the caller deletes them.
  WaitForSingleObject(info_.hProcess, INFINITE);
  CloseHandle(info_.hThread);
  CloseHandle(info_.hProcess);
}

DWORD Process::wait_for_exit() const {
  // Asks with a timeout of 0, so that the limit of `wait_until` applies.
  wait_until("the end of the process", [&] { return WaitForSingleObject(info_.hProcess, 0) == WAIT_OBJECT_0; });
  DWORD status = 0;
  GetExitCodeProcess(info_.hProcess, &status);
  return status;
}

HWND wait_for_window(const std::string& title) {
  HWND window = nullptr;
  wait_until(title, [&] { return (window = FindWindowW(nullptr, to_wide(title).c_str())) != nullptr; });
  return window;
}

Rect bounds_of(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  return webview2::to_rect(rect);
}

Rect work_area() {
  return webview2::list_monitors().front().work_area;
}

bool has_extended_style(HWND window, DWORD bits) {
  // With several bits given, all of them must be set.
  return (GetWindowLongPtrW(window, GWL_EXSTYLE) & bits) == bits;
}

void press_hotkey(char letter) {
  // Key codes of letters are their capitals: 'W' is the W key, but 'w' (0x77) would be F8.
  const BYTE keys[] = {VK_CONTROL, VK_MENU, static_cast<BYTE>(letter)};
  for (const BYTE key : keys) keybd_event(key, 0, 0, 0);
  for (const BYTE key : keys) keybd_event(key, 0, KEYEVENTF_KEYUP, 0);
}

void move_pointer(Point to) {
  SetCursorPos(to.x, to.y);
}

void set_left_button(bool down) {
  mouse_event(down ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
}

}  // namespace orvane
