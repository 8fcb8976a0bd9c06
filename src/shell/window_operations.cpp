#include <algorithm>

#include "shell/builtin_operations.h"

namespace orvane {

template <>
inline constexpr auto json::form<Point> = json::record("Point", json::field<&Point::x>("x"),
                                                       json::field<&Point::y>("y"));
template <>
inline constexpr auto json::form<Size> = json::record("Size", json::field<&Size::width>("width"),
                                                      json::field<&Size::height>("height"));
template <>
inline constexpr auto json::form<Rect> = json::record("Rect", json::field<&Rect::x>("x"), json::field<&Rect::y>("y"),
                                                      json::field<&Rect::width>("width"),
                                                      json::field<&Rect::height>("height"));
template <>
inline constexpr auto json::form<Monitor> = json::record("Monitor", json::field<&Monitor::name>("name"),
                                                         json::field<&Monitor::bounds>("bounds"),
                                                         json::field<&Monitor::work_area>("work_area"),
                                                         json::field<&Monitor::scale_factor>("scale_factor"));

namespace {

// Window systems count pixels in 16 bits.
Result<std::int32_t> pixels(const Invocation& call, std::string_view key, std::int32_t least) {
  return std::clamp(round_to_i32(TRY(call.argument<double>(key))), least, 16'000);
}

Result<Point> point_of(const Invocation& call) {
  return Point{TRY(pixels(call, "x", -16'000)), TRY(pixels(call, "y", -16'000))};
}

Answer monitor_at(const Backend& backend, Result<Point> point) {
  const Point place = TRY(point);
  for (const Monitor& monitor : backend.monitors()) {
    if (monitor.bounds.contains(place)) return json::to_text(monitor);
  }
  return "null";
}

std::optional<Answer> ask_desktop(std::string_view operation, const BuiltinCall& builtin) {
  if (operation == "list") return json::to_text(builtin.windows.labels());
  if (operation == "all_monitors") return json::to_text(builtin.backend.monitors());
  if (operation == "monitor_at") return monitor_at(builtin.backend, point_of(builtin.call));
  if (operation == "cursor_position") return json::to_text(builtin.backend.cursor_position());
  if (operation != "primary_monitor") return std::nullopt;
  const auto monitors = builtin.backend.monitors();
  return monitors.empty() ? "null" : json::to_text(monitors.front());
}

std::optional<Answer> ask_window(std::string_view operation, const OpenWindow& open, const Backend& backend) {
  const WindowState state = open.window->state();
  const Rect outer = state.outer;
  const std::pair<std::string_view, bool> flags[] = {{"is_visible", state.visible},
                                                     {"is_focused", state.focused},
                                                     {"is_minimized", state.minimized},
                                                     {"is_maximized", state.maximized},
                                                     {"is_always_on_top", state.always_on_top},
                                                     {"is_decorated", open.options.decorated},
                                                     {"is_resizable", open.options.resizable},
                                                     {"is_maximizable", open.options.resizable},
                                                     {"is_fullscreen", false},
                                                     {"is_minimizable", true},
                                                     {"is_closable", true},
                                                     {"is_enabled", true}};
  for (const auto& [name, flag] : flags) {
    if (operation == name) return json::to_text(flag);
  }
  if (operation == "scale_factor") return json::to_text(state.scale_factor);
  if (operation == "inner_position") return json::to_text(state.inner.position());
  if (operation == "outer_position") return json::to_text(outer.position());
  if (operation == "inner_size") return json::to_text(state.inner.size());
  if (operation == "outer_size") return json::to_text(outer.size());
  if (operation == "title") return json::to_text(open.options.title);
  if (operation == "current_monitor")
    return monitor_at(backend, Point{outer.x + outer.width / 2, outer.y + outer.height / 2});
  // No window is given a theme of its own, and activities and scenes exist only on phones.
  if (operation == "theme" || operation == "activity_name" || operation == "scene_identifier") return "null";
  return std::nullopt;
}

Answer change_window(std::string_view operation, const OpenWindow& open, const BuiltinCall& builtin) {
  Window& window = *open.window;
  const Invocation& call = builtin.call;
  if (operation == "close") builtin.windows.close(open.options.label);
  if (operation == "hide") window.hide();
  if (operation == "show") window.show();
  if (operation == "focus") window.focus();
  if (operation == "minimize") window.set_minimized(true);
  if (operation == "maximize" || operation == "unmaximize") window.set_maximized(operation == "maximize");
  if (operation.ends_with("toggle_maximize") && open.options.resizable) window.set_maximized(!window.state().maximized);
  if (operation == "start_drag") window.start_drag();
  if (operation == "set_always_on_top") window.set_always_on_top(TRY(call.argument<bool>("value")));
  if (operation == "set_skip_taskbar") window.set_skip_taskbar(TRY(call.argument<bool>("value")));
  if (operation == "set_position") window.set_logical_position(TRY(point_of(call)));
  if (operation == "set_size") window.set_logical_size({TRY(pixels(call, "width", 1)), TRY(pixels(call, "height", 1))});
  return "null";
}

Answer run_on_window(std::string_view operation, const BuiltinCall& builtin) {
  const auto label = TRY(builtin.call.argument<std::optional<std::string>>("label")).value_or(builtin.caller);
  const auto open = builtin.windows.find(label);
  if (!open) return fail("window not found");
  if (auto answer = ask_window(operation, *open, builtin.backend)) return std::move(*answer);
  return change_window(operation, *open, builtin);
}

}  // namespace

Answer run_window_operation(std::string_view operation, const BuiltinCall& builtin) {
  if (auto answer = ask_desktop(operation, builtin)) return std::move(*answer);
  return run_on_window(operation, builtin);
}

}  // namespace orvane
