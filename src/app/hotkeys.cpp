/*
 * Ties letters to actions through one table, which serves both to register the shortcuts and to
 * find the action when one is pressed. The hotkey loop knows only numbers, so the position in the
 * table is what links the two. Exceptions are contained for each press, so a failing action does
 * not end the loop.
 */
#include "app/hotkeys.h"

#include "db/database.h"
#include "platform/hotkeys.h"
#include "windows_mgr/hub_window.h"
#include "windows_mgr/note_window.h"

namespace orvane {
namespace {

// Stores the note first, as the window shows the stored record. With is_open set, the next start
// opens it again.
void open_quick_note(App& app) {
  const auto note = app.db.save_note({.title = "Ghi chú nhanh",
                                      .font_family = "Be Vietnam Pro",
                                      .font_size = 13,
                                      .fore_color = "#f8fafc",
                                      .back_color = "#0f172a",
                                      .opacity = 0.9,
                                      .pos_x = 420,
                                      .pos_y = 160,
                                      .width = 330,
                                      .height = 270,
                                      .is_open = true,
                                      .is_pinned_top = true,
                                      .zoom = 100,
                                      .sort_order = app.clock.now().seconds});
  // Nothing was stored, so there is no window to show and no change to announce.
  if (!note) return;
  ignore(show_note_window(app.windows, *note));
  app.shell.broadcast("notes-changed");
}

struct Shortcut {
  char letter;
  void (*action)(App&);
};

constexpr Shortcut shortcuts[] = {
    {'L', [](App& app) { show_hub_section(app.shell, "home"); }},
    {'E', [](App& app) { show_hub_section(app.shell, "events?date="); }},
    {'N', open_quick_note},
    {'W', [](App& app) { ignore(app.live_wallpaper.switch_to_next()); }},
};

}  // namespace

void hotkey_thread(App& app) {
  std::vector<Hotkey> hotkeys;
  // The size before each insert, plus one, is the id: 'L' gets 1 and 'W' gets 4. The callback
  // takes the one off again.
  for (const Shortcut& shortcut : shortcuts) hotkeys.push_back({static_cast<int>(hotkeys.size()) + 1, shortcut.letter});
  run_hotkey_loop(hotkeys, [&app](int id) { ignore(contain_exceptions([&] { shortcuts[id - 1].action(app); })); });
}

}  // namespace orvane
