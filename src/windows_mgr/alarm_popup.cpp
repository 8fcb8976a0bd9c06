#include "windows_mgr/alarm_popup.h"

#include "json/value.h"
#include "settings/theme.h"

namespace orvane {

// A new page needs a moment before it listens. It also empties the queue when it loads, so nothing depends on this.
constexpr std::chrono::milliseconds page_load_time(500);

void show_alarm_popup(WindowManager& windows, PendingAlarmQueue& pending, const AlarmPayload& payload) {
  pending.push(payload);
  const Rect place = alarm_popup_placement(windows.logical_work_area());
  const bool dark = is_dark_theme_setting(windows.db);
  const auto announce = [&shell = windows.shell, payload] { shell.broadcast("alarm-triggered", payload); };

  const auto reuse = [&](Window& window) {
    window.set_logical_position(place.position());
    bring_forward(window);
    announce();
  };
  const auto create = [&] {
    WindowOptions options = page_window("Nhắc nhở Sự kiện", "alarm", place);
    options.resizable = false;
    options.always_on_top = true;
    return options;
  };
  ignore(windows.open("alarm_popup", reuse, create, [&](Window& window) {
    window.set_dark_frame(dark);
    windows.shell.post_after(page_load_time, announce);
  }));
}

}  // namespace orvane
