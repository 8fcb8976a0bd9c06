/*
 * Grabs Ctrl+Alt plus a letter on the X root window for each hotkey, then blocks on X events and
 * reports presses by id. It returns only where no display opens, so it needs a thread of its own.
 */
#include "platform/hotkeys.h"

#include <map>

#include "base/contain.h"
#include "platform/linux/x11.h"

// Last, for its macros.
#include <X11/XKBlib.h>

namespace orvane {

void run_hotkey_loop(std::span<const Hotkey> hotkeys, const std::function<void(int id)>& on_press) {
  constexpr unsigned ctrl_alt = ControlMask | Mod1Mask;
  constexpr unsigned caps_lock = LockMask;
  constexpr unsigned num_lock = Mod2Mask;
  const XConnection connection;
  if (!connection) return;

  std::map<unsigned, int> ids;
  for (const auto& [id, letter] : hotkeys) {
    const KeyCode key = XKeysymToKeycode(connection.get(), static_cast<KeySym>(letter));
    if (key == 0) continue;  // that would grab every key
    ids[key] = id;
    // X matches grabbed modifiers exactly, so without these four variants a hotkey would fail
    // while Caps Lock or Num Lock is on.
    for (const unsigned locks : {0u, caps_lock, num_lock, caps_lock | num_lock}) {
      XGrabKey(connection.get(), key, ctrl_alt | locks, connection.root(), False, GrabModeAsync, GrabModeAsync);
    }
  }

  // A held key then repeats its press without a release in between.
  XkbSetDetectableAutoRepeat(connection.get(), True, nullptr);
  for (unsigned held = 0;;) {
    XEvent event;
    XNextEvent(connection.get(), &event);
    if (event.type == KeyRelease && ids.contains(event.xkey.keycode)) held = 0;
    // While a grabbed key is down the whole keyboard reports here, so the modifiers are tested
    // again.
    if (event.type != KeyPress || event.xkey.keycode == held || (event.xkey.state & ctrl_alt) != ctrl_alt) continue;
    if (const auto hotkey = ids.find(event.xkey.keycode); hotkey != ids.end()) {
      held = hotkey->first;
      ignore(contain_exceptions([&] { on_press(hotkey->second); }));
    }
  }
}

}  // namespace orvane
