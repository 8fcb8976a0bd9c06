#pragma once

#include <functional>
#include <span>

namespace orvane {

// Ctrl+Alt and an upper-case letter.
struct Hotkey {
  int id;
  char letter;
};

// Registers the keys for the whole desktop and serves them on the calling thread, one at a time, for the life of the
// process. Holding a key fires once. A key that another program owns is left out. Returns only without a desktop.
void run_hotkey_loop(std::span<const Hotkey> hotkeys, const std::function<void(int id)>& on_press);

}  // namespace orvane
