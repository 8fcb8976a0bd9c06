#include "platform/hotkeys.h"

#include <windows.h>

#include <algorithm>

#include "base/contain.h"

namespace orvane {

void run_hotkey_loop(std::span<const Hotkey> hotkeys, const std::function<void(int id)>& on_press) {
  // Gives this thread the message queue that the hotkeys are registered for; Wine does not do that by itself.
  MSG first;
  PeekMessageW(&first, nullptr, WM_USER, WM_USER, PM_NOREMOVE);
  for (const auto& [id, letter] : hotkeys) RegisterHotKey(nullptr, id, MOD_CONTROL | MOD_ALT | MOD_NOREPEAT, letter);
  for (MSG message; GetMessageW(&message, nullptr, 0, 0) > 0;) {
    const int id = static_cast<int>(message.wParam);
    if (message.message == WM_HOTKEY && std::ranges::count(hotkeys, id, &Hotkey::id) > 0) {
      ignore(contain_exceptions([&] { on_press(id); }));
    }
  }
  for (const auto& hotkey : hotkeys) UnregisterHotKey(nullptr, hotkey.id);
}

}  // namespace orvane
