#pragma once

#include <algorithm>
#include <thread>
#include <vector>

#include "base/guarded.h"
#include "platform/hotkeys.h"

namespace orvane {

// Serves Ctrl+Alt+L, E and N, with their letters as ids, for the rest of the process.
class HotkeyLog {
 public:
  HotkeyLog() {
    std::thread([pressed = pressed_] {
      const Hotkey keys[] = {{'L', 'L'}, {'E', 'E'}, {'N', 'N'}};
      run_hotkey_loop(keys, [&](int id) { pressed->lock_even_if_poisoned()->push_back(id); });
    }).detach();
  }

  std::ptrdiff_t count(char letter) const { return std::ranges::count(*pressed_->lock_even_if_poisoned(), letter); }

 private:
  std::shared_ptr<Guarded<std::vector<int>>> pressed_ = std::make_shared<Guarded<std::vector<int>>>();
};

}  // namespace orvane
