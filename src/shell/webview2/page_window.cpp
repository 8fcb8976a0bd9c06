#include "shell/webview2/page_window.h"

#include <algorithm>

#include "platform/windows/window_style.h"
#include "shell/webview2/frame.h"
#include "shell/webview2/monitors.h"
#include "shell/webview2/page_keeper.h"
#include "shell/webview2/placement.h"

namespace orvane::webview2 {
namespace {

// Posted with a hit area, so that the system's modal loop starts from the event loop and not inside a command.
constexpr UINT follow_pointer_message = WM_APP;
constexpr UINT dpi_changed_message = 0x02E0;  // WM_DPICHANGED, from Windows 8.1 on
constexpr std::int32_t least_logical_side = 32;

class PageWindow final : public Window {
 public:
  PageWindow(const Context& context, WindowOptions options) : context_(context), options_(std::move(options)) {}
  // First, since closing the web view sends the window messages.
  ~PageWindow() override { page_.reset(); }

  Result<void> open() {
    const auto monitors = list_monitors();
    const Size size = options_.size;
    const Rect inner =
        options_.position ? to_physical({options_.position->x, options_.position->y, size.width, size.height}, monitors)
                          : centred_on(monitors.front(), size, options_.minimum_size);
    TRY(window_.create(
        {L"OrvaneWindow", to_wide(options_.title), style_of(options_), extended_style_of(options_), to_native(inner)},
        [this](UINT message, WPARAM wparam, LPARAM lparam) { return on_message(message, wparam, lparam); }));
    // At creation Windows applies its own minimum size, which is taller than a slim widget.
    place(inner.position(), inner.size(), SWP_FRAMECHANGED);
    if (options_.transparent) make_transparent(handle());
    if (options_.visible) show();
    if (options_.widget_layer) set_widget_layer(*options_.widget_layer);
    if (options_.focused && options_.widget_layer != WidgetLayer::Desktop) focus();

    page_ = std::make_shared<PageKeeper>(context_, options_, handle());
    page_->start();
    return {};
  }

  WindowState state() const override {
    return {.outer = outer(),
            .inner = inner(),
            .scale_factor = scale_factor_of(handle()),
            .logical_origin = logical_origin_of(handle()),
            .visible = has_style(GWL_STYLE, WS_VISIBLE),
            .focused = handle() && GetForegroundWindow() == handle(),
            .minimized = has_style(GWL_STYLE, WS_MINIMIZE),
            .maximized = has_style(GWL_STYLE, WS_MAXIMIZE),
            .always_on_top = has_style(GWL_EXSTYLE, WS_EX_TOPMOST)};
  }

  NativeWindow native_handle() override { return reinterpret_cast<NativeWindow>(handle()); }

  void show() override { restack(nullptr, SWP_NOZORDER | SWP_SHOWWINDOW); }
  void hide() override { ShowWindow(handle(), SW_HIDE); }

  void focus() override {
    if (!has_style(GWL_STYLE, WS_VISIBLE) || SetForegroundWindow(handle())) return;
    // Windows leaves the keyboard with the program that the user is working in. We can still come to the front.
    if (has_style(GWL_EXSTYLE, WS_EX_TOPMOST)) return restack(HWND_TOPMOST);
    restack(HWND_TOPMOST);
    restack(HWND_NOTOPMOST);
  }

  void set_minimized(bool minimized) override {
    if (minimized != has_style(GWL_STYLE, WS_MINIMIZE)) ShowWindow(handle(), minimized ? SW_MINIMIZE : SW_RESTORE);
  }

  void set_maximized(bool maximized) override {
    if (maximized != has_style(GWL_STYLE, WS_MAXIMIZE)) ShowWindow(handle(), maximized ? SW_MAXIMIZE : SW_RESTORE);
  }

  void set_logical_position(Point position) override {
    // The same numbers may also name a place on another monitor; a window that is there already stays.
    if (to_logical(outer(), scale_factor_of(handle()), logical_origin_of(handle())).position() == position) return;
    const Size size = logical_size();
    const Rect target = to_physical({position.x, position.y, size.width, size.height}, list_monitors());
    place(target.position(), target.size());
  }

  void set_physical_position(Point position) override {
    const Rect now = outer();
    const double scale = monitor_of({position.x, position.y, now.width, now.height}).scale_factor;
    place(position, scale == scale_factor_of(handle()) ? inner().size() : to_physical(logical_size(), scale));
  }

  void set_logical_size(Size size) override {
    const Size least = minimum_size();
    size = {std::max(size.width, least.width), std::max(size.height, least.height)};
    place(outer().position(), to_physical(size, scale_factor_of(handle())));
  }

  void set_always_on_top(bool on_top) override {
    if (on_top != has_style(GWL_EXSTYLE, WS_EX_TOPMOST)) restack(on_top ? HWND_TOPMOST : HWND_NOTOPMOST);
  }

  void set_skip_taskbar(bool skip) override {
    if (skip == has_style(GWL_EXSTYLE, WS_EX_TOOLWINDOW)) return;
    // The taskbar looks at a window's style only when it appears.
    const bool visible = has_style(GWL_STYLE, WS_VISIBLE);
    restack(nullptr, SWP_NOZORDER | SWP_HIDEWINDOW);
    const LONG_PTR others = GetWindowLongPtrW(handle(), GWL_EXSTYLE) & ~(WS_EX_TOOLWINDOW | WS_EX_APPWINDOW);
    SetWindowLongPtrW(handle(), GWL_EXSTYLE, others | (skip ? WS_EX_TOOLWINDOW : WS_EX_APPWINDOW));
    if (visible) show();
  }

  void set_widget_layer(WidgetLayer layer) override {
    const bool on_desktop = layer == WidgetLayer::Desktop;
    apply_widget_z_mode(handle(), on_desktop ? "desktop" : layer == WidgetLayer::Topmost ? "topmost" : "");
  }

  void set_dark_frame(bool dark) override { apply_dwm_style(handle(), dark); }

  void start_drag() override { post_follow_pointer(HTCAPTION); }
  void start_resize(Edge edge) override {
    if (options_.resizable && !IsZoomed(handle())) post_follow_pointer(hit_area_of(edge));
  }

  void post_to_page(const std::string& message) override {
    if (const auto page = view()) page->post(message);
  }

 private:
  HWND handle() const { return window_.handle(); }
  std::shared_ptr<PageView> view() const { return page_ ? page_->view() : nullptr; }
  bool has_style(int kind, LONG_PTR bits) const { return GetWindowLongPtrW(handle(), kind) & bits; }

  Rect outer() const {
    RECT rect{};
    GetWindowRect(handle(), &rect);
    return to_rect(rect);
  }

  Rect inner() const {
    RECT rect{};
    POINT origin{};
    GetClientRect(handle(), &rect);
    ClientToScreen(handle(), &origin);
    return {origin.x, origin.y, rect.right, rect.bottom};
  }

  Size logical_size() const { return to_logical(inner(), scale_factor_of(handle())).size(); }

  Size minimum_size() const {
    return {std::max(options_.minimum_size.width, least_logical_side),
            std::max(options_.minimum_size.height, least_logical_side)};
  }

  void restack(HWND after, UINT flags = 0) {
    SetWindowPos(handle(), after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | flags);
  }

  // In physical pixels that suit the scale of the monitor there.
  void place(Point position, Size inner_size, UINT flags = 0) {
    if (IsIconic(handle())) return;
    if (IsZoomed(handle())) set_maximized(false);
    const Size border =
        options_.decorated ? Size{outer().width - inner().width, outer().height - inner().height} : Size{};
    placing_ = true;
    SetWindowPos(handle(), nullptr, position.x, position.y, inner_size.width + border.width,
                 inner_size.height + border.height, SWP_NOZORDER | SWP_NOACTIVATE | flags);
    placing_ = false;
  }

  void move_to(const RECT& bounds) {
    const Rect rect = to_rect(bounds);
    SetWindowPos(handle(), nullptr, rect.x, rect.y, rect.width, rect.height, SWP_NOZORDER | SWP_NOACTIVATE);
  }

  void post_follow_pointer(WPARAM hit_area) {
    if (handle()) PostMessageW(handle(), follow_pointer_message, hit_area, 0);
  }

  // By the time the host hears it, the label may belong to a new window.
  void tell_host(std::function<void(BackendHost&, const std::string& label)> news) {
    context_.tell_host([alive = std::weak_ptr(alive_), label = options_.label, news = std::move(news)](auto& host) {
      if (!alive.expired()) news(host, label);
    });
  }

  void report(WindowEvent event) {
    tell_host([event](auto& host, const auto& label) { host.on_window_event(label, event); });
  }

  std::optional<LRESULT> on_message(UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
      case follow_pointer_message:
        if (!following_pointer_) follow_pointer(handle(), wparam);  // may outlast this object
        return 0;
      case WM_ENTERSIZEMOVE:
      case WM_EXITSIZEMOVE: following_pointer_ = message == WM_ENTERSIZEMOVE; break;
      case WM_MOVING:
      case WM_SIZING:
        // Windows moves a window that is never activated only when the drag ends.
        if (has_style(GWL_EXSTYLE, WS_EX_NOACTIVATE)) move_to(*reinterpret_cast<RECT*>(lparam));
        break;
      case WM_GETMINMAXINFO: {
        const Size least = placing_ ? Size{1, 1} : to_physical(minimum_size(), scale_factor_of(handle()));
        if (!options_.decorated) reinterpret_cast<MINMAXINFO*>(lparam)->ptMinTrackSize = {least.width, least.height};
        return 0;
      }
      case dpi_changed_message:
        if (!placing_) move_to(*reinterpret_cast<RECT*>(lparam));
        return 0;
      // Also hears what is done to the handle behind our back: by a second start, or by the wallpaper's embedding.
      case WM_WINDOWPOSCHANGED:
        if (const auto page = view()) page->follow_parent();
        break;
      case WM_MOVE:
      case WM_SIZE:
        if (page_) report(message == WM_MOVE ? WindowEvent::Moved : WindowEvent::Resized);
        break;
      // The keyboard focus itself lies in the web view's child window, so activation is what tells.
      case WM_ACTIVATE: report(LOWORD(wparam) == WA_INACTIVE ? WindowEvent::Blurred : WindowEvent::Focused); break;
      case WM_SETFOCUS:
        if (const auto page = view()) page->take_focus();
        break;
      case WM_DWMCOMPOSITIONCHANGED:
        if (options_.transparent) make_transparent(handle());
        break;
      case WM_CLOSE: tell_host([](auto& host, const auto& label) { host.on_close_requested(label); }); return 0;
      // Not our doing: the wallpaper goes down with Explorer's desktop.
      case WM_NCDESTROY:
        page_.reset();
        report(WindowEvent::Destroyed);
        break;
    }
    return options_.decorated ? std::nullopt : suppress_frame(handle(), message, wparam, lparam);
  }

  const Context& context_;
  WindowOptions options_;
  std::shared_ptr<const bool> alive_ = std::make_shared<bool>();
  bool placing_ = false;
  bool following_pointer_ = false;
  std::shared_ptr<PageKeeper> page_;
  Win32Window window_;
};

}  // namespace

Result<std::unique_ptr<Window>> create_page_window(const Context& context, const WindowOptions& options) {
  auto window = std::make_unique<PageWindow>(context, options);
  TRY(window->open());
  return window;
}

}  // namespace orvane::webview2
