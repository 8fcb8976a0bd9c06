#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <string>

#include "base/files.h"
#include "base/geometry.h"

// What a person at the desktop, or Windows itself, would do and see.
namespace orvane {

// Ends the test when the condition does not come true in a generous time.
void wait_until(std::string_view what, const std::function<bool()>& condition);

// Ended with the object, if it still runs.
class Process {
 public:
  Process(const Path& program, const std::string& arguments, const Path& working_folder = {});
  Process(const Process&) = delete;
  ~Process();

  DWORD wait_for_exit() const;

 private:
  PROCESS_INFORMATION info_{};
};

HWND wait_for_window(const std::string& title);
Rect bounds_of(HWND window);
Rect work_area();
bool has_extended_style(HWND window, DWORD bits);

void press_hotkey(char letter);
void move_pointer(Point to);
void set_left_button(bool down);

}  // namespace orvane
