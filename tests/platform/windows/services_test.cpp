/*
 * Drives the real services of Windows: windows, hot keys, the registry, file dialogs and file
 * handles. A dialog runs on a thread of its own while the test finds it by title, types and
 * presses a button until it returns. Much of the state belongs to the session or the process and
 * not to one test, so the Run entry is removed and the current directory moved away again. What
 * Windows does in its own time is polled with eventually().
 */
#include <gmock/gmock.h>

#include <functional>
#include <future>
#include <stdexcept>
#include <thread>

#include "base/product.h"
#include "platform/desktop.h"
#include "platform/file_system.h"
#include "platform/foreground.h"
#include "platform/hotkey_log.h"
#include "platform/log.h"
#include "platform/process.h"
#include "platform/single_instance.h"
#include "platform/windows/win32.h"
#include "support/eventually.h"
#include "support/fake_clock.h"
#include "support/results.h"
#include "support/temp_dir.h"

// Needs windows.h before it.
#include <dlgs.h>

namespace orvane {
namespace {

HWND make_window(const wchar_t* window_class, const std::wstring& title) {
  // Registering a class name a second time fails and leaves the first in place, so the result is
  // not needed. Without WS_VISIBLE the window starts hidden.
  const WNDCLASSW description{.lpfnWndProc = DefWindowProcW, .lpszClassName = window_class};
  RegisterClassW(&description);
  return CreateWindowW(window_class, title.c_str(), WS_POPUP, 0, 0, 50, 50, nullptr, nullptr, nullptr, nullptr);
}

void press_with_ctrl_alt(WORD letter) {
  std::vector<INPUT> strokes;
  // All keys go down, then all come up, in one SendInput call, so other input cannot come between
  // the strokes.
  for (const DWORD direction : {0, KEYEVENTF_KEYUP}) {
    for (const WORD key : {WORD{VK_CONTROL}, WORD{VK_MENU}, letter}) {
      strokes.push_back({.type = INPUT_KEYBOARD, .ki = {.wVk = key, .dwFlags = direction}});
    }
  }
  SendInput(static_cast<UINT>(strokes.size()), strokes.data(), sizeof(INPUT));
}

std::wstring text_of(HWND dialog, int control) {
  std::wstring text(100, L'\0');
  // The limit of 100 includes the closing null, so at most 99 characters come back. A missing
  // control gives 0 and thus an empty text.
  text.resize(GetDlgItemTextW(dialog, control, text.data(), 100));
  return text;
}

// Types into the dialog of that title and presses a button, until the dialog has answered. A dialog that never
// answers fails the test: its thread is let go, and nothing waits on the dialog, which may be showing a message box.
template <typename Open>
auto answer_dialog(const wchar_t* title, const std::wstring& typed, int button, Open open,
                   const std::function<void(HWND)>& look = nullptr) {
  std::packaged_task task(std::move(open));
  auto answer = task.get_future();
  std::thread(std::move(task)).detach();
  const bool answered = eventually([&] {
    // Answered only once its buttons speak Vietnamese, as the pages around it do.
    if (const HWND dialog = FindWindowW(nullptr, title);
        dialog && IsWindowVisible(dialog) && text_of(dialog, IDOK) == L"Mở" && text_of(dialog, IDCANCEL) == L"Hủy") {
      if (look) look(dialog);
      // The name box is edt1 or cmb13 depending on the dialog; setting one that it lacks does
      // nothing.
      for (const int field : {edt1, cmb13}) SetDlgItemTextW(dialog, field, typed.c_str());
      // Posted, not sent, because handling the button may open a message box, and a sent message
      // would not return before that closes.
      PostMessageW(dialog, WM_COMMAND, button, 0);
    }
    // If no answer comes within 200 ms, the next attempt finds the dialog, types and presses
    // again, so look may run more than once.
    return answer.wait_for(std::chrono::milliseconds(200)) == std::future_status::ready;
  });
  if (!answered) throw std::runtime_error("the dialog did not answer");
  return answer.get();
}

TEST(WindowsServices, ASecondStartShowsTheHiddenHub) {
  auto first = acquire_single_instance(nullptr);
  ASSERT_TRUE(first);
  const HWND hub = make_window(L"Hub", to_wide(product::hub_title));
  EXPECT_FALSE(acquire_single_instance(nullptr));
  EXPECT_TRUE(IsWindowVisible(hub));
  first.reset();
  EXPECT_TRUE(acquire_single_instance(nullptr));
}

TEST(WindowsServices, HotkeysFireAlsoWhenAnotherProgramOwnsOne) {
  // This thread takes Ctrl+Alt+L first, so the log cannot register it and must carry on with its
  // other keys.
  ASSERT_TRUE(RegisterHotKey(nullptr, 1, MOD_CONTROL | MOD_ALT, 'L'));
  const HotkeyLog log;
  EXPECT_TRUE(eventually([&] {
    press_with_ctrl_alt('L');
    press_with_ctrl_alt('N');
    return log.count('N') > 0;
  }));
  EXPECT_EQ(log.count('L') + log.count('E'), 0);
}

TEST(WindowsServices, KnowsTheDesktopByItsWindowClass) {
  // The second name begins with the first, so comparing only the beginning would fail here.
  for (const auto& [name, is_desktop] : {std::pair{L"WorkerW", true}, {L"WorkerWindow", false}}) {
    const HWND window = make_window(name, L"");
    ShowWindow(window, SW_SHOW);
    // Windows may refuse the foreground for a while, and the answer counts only once this window
    // has been given it.
    EXPECT_TRUE(eventually([&] { return SetForegroundWindow(window) && desktop_is_foreground() == is_desktop; }));
    DestroyWindow(window);
  }
}

TEST(WindowsServices, StartsWithWindowsThroughTheRunKey) {
  const auto desktop = make_system_desktop();
  must(desktop->set_run_at_startup(true));
  EXPECT_TRUE(desktop->is_run_at_startup());
  wchar_t command[1024] = L"";
  DWORD size = sizeof command;
  RegGetValueW(HKEY_CURRENT_USER, LR"(Software\Microsoft\Windows\CurrentVersion\Run)", L"Orvane", RRF_RT_REG_SZ,
               nullptr, command, &size);
  // Quoted, since a path with spaces could otherwise be split into several arguments.
  EXPECT_EQ(from_wide(command), '"' + path_text(must(executable_path())) + "\" --minimized");

  must(desktop->set_run_at_startup(false));
  EXPECT_FALSE(desktop->is_run_at_startup());
  must(desktop->set_run_at_startup(false));
}

TEST(WindowsServices, DialogsGiveWholePaths) {
  const TempDir folder;
  const Path one = folder.write("một.mp4", "");
  const Path two = folder.write("hai.txt", "");
  // Shared with the dialogs, which may outlive the test.
  const std::shared_ptr desktop = make_system_desktop();
  const auto single = [desktop] { return desktop->pick_single_file_dialog("Chọn tệp"); };
  const auto several = [desktop] { return desktop->pick_multiple_files_dialog("Chọn tệp"); };
  using testing::ElementsAre;

  EXPECT_EQ(answer_dialog(L"Chọn tệp", one, IDOK, single), path_text(one));
  EXPECT_EQ(answer_dialog(L"Chọn tệp", one, IDCANCEL, single), std::nullopt);
  EXPECT_THAT(answer_dialog(L"Chọn tệp", two, IDOK, several), ElementsAre(path_text(two)));
  // Lets the bare names below resolve in the folder, while whole paths must come back.
  SetCurrentDirectoryW(folder.path().c_str());
  EXPECT_THAT(answer_dialog(L"Chọn tệp", LR"("một.mp4" "hai.txt")", IDOK, several),
              ElementsAre(path_text(one), path_text(two)));
  // Windows does not delete a folder that is a current directory.
  SetCurrentDirectoryW(L"\\");
}

// The backup folder holds snapshots, calendars and files still being written beside the documents.
TEST(WindowsServices, TheBackupPickerOffersOnlyDocumentsFromTheFolderItIsGiven) {
  const TempDir folder;
  const Path document = folder.write("sao lưu.json", "{}");
  const std::shared_ptr desktop = make_system_desktop();
  const auto pick = [desktop, in = folder.path()] { return desktop->pick_backup_file_dialog("Sao lưu", in); };
  std::vector<std::wstring> types;
  const auto read_types = [&](HWND dialog) {
    types.clear();
    const auto count = SendDlgItemMessageW(dialog, cmb1, CB_GETCOUNT, 0, 0);
    // A missing box gives a count of -1, and std::cmp_less then ends the loop at once, where a
    // plain comparison would turn -1 into a huge number.
    for (WPARAM index = 0; std::cmp_less(index, count); ++index) {
      // One more than the length, as the message also writes a closing null; the resize below cuts
      // it off.
      std::wstring type(SendDlgItemMessageW(dialog, cmb1, CB_GETLBTEXTLEN, index, 0) + 1, L'\0');
      type.resize(SendDlgItemMessageW(dialog, cmb1, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(type.data())));
      types.push_back(type);
    }
  };
  // The name alone is found in the folder that the dialog opened in.
  EXPECT_EQ(answer_dialog(L"Sao lưu", L"sao lưu.json", IDOK, pick, read_types), path_text(document));
  EXPECT_THAT(types, testing::ElementsAre(L"Tệp sao lưu JSON (*.json)"));
}

TEST(WindowsServices, PathsAreResolvedWithoutRegardToCase) {
  const TempDir folder;
  folder.write("Inner/file", "");
  EXPECT_TRUE(is_inside_folder(folder / "INNER/FILE", folder / "inner"));
  EXPECT_FALSE(make_system_desktop()->open_path(folder / "missing.txt"));
}

// As a program that collects logs holds it: free to rename or delete it at any moment.
TEST(WindowsServices, TheLogMayBeDeletedWhileAnotherProgramHoldsIt) {
  const TempDir folder;
  const FakeClock clock;
  const Path log = folder.write("logs/app.log", "");
  // Because this handle has the right to delete, Windows refuses others that do not share
  // deletion, and append_log_line would then lose its line silently.
  const HANDLE other =
      CreateFileW(log.c_str(), GENERIC_READ | DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                  OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(other, INVALID_HANDLE_VALUE);
  append_log_line(folder.path(), "INFO", "một", clock);
  char line[64] = "";
  DWORD size = 0;
  ReadFile(other, line, sizeof line, &size, nullptr);
  EXPECT_EQ(std::string_view(line, size), "[2025-06-15 09:00:00] [INFO] một\n");

  FILE_DISPOSITION_INFO deleted{TRUE};
  // The name goes once the last handle closes, so its absence below shows that the append kept
  // none open.
  EXPECT_TRUE(SetFileInformationByHandle(other, FileDispositionInfo, &deleted, sizeof deleted));
  CloseHandle(other);
  EXPECT_FALSE(path_exists(log));
  append_log_line(folder.path(), "WARN", "hai", clock);
  EXPECT_EQ(must(read_file(log)), "[2025-06-15 09:00:00] [WARN] hai\n");
}

}  // namespace
}  // namespace orvane
