#include "shell/webview2/page_view.h"

#include "shell/bridge_script.h"

namespace orvane::webview2 {

constexpr std::string_view transport = R"js({
  send: (text) => chrome.webview.postMessage(text),
  receive: (handler) => chrome.webview.addEventListener("message", (event) => handler(event.data)),
})js";

PageView::PageView(const Context& context, WindowOptions options, HWND parent, ComPtr<Controller> controller,
                   FailureHandler on_failure)
    : context_(context),
      options_(std::move(options)),
      parent_(parent),
      controller_(std::move(controller)),
      on_failure_(std::move(on_failure)) {}

PageView::~PageView() {
  file_drop_.reset();
  scheme_server_.reset();
  controller_->Close();
}

template <typename Handler, typename Args>
Result<void> PageView::listen(HRESULT (WebView::*add)(Handler*, Token*), void (PageView::*method)(Args*)) {
  const auto handler = make_com<Callback<Handler>>([weak = weak_from_this(), method](WebView*, Args* args) {
    if (const auto self = weak.lock()) (*self.*method)(args);
  });
  Token token;
  return check((view_.Get()->*add)(handler.Get(), &token), "listen to the web view");
}

Result<void> PageView::open(const ComPtr<Environment>& environment) {
  TRY(check(controller_->get_CoreWebView2(&view_), "get the web view"));
  TRY(apply_settings());
  TRY(listen(&WebView::add_NavigationStarting, &PageView::on_navigation_starting));
  TRY(listen(&WebView::add_NewWindowRequested, &PageView::on_new_window));
  TRY(listen(&WebView::add_PermissionRequested, &PageView::on_permission));
  TRY(listen(&WebView::add_ProcessFailed, &PageView::on_process_failed));
  TRY(listen(&WebView::add_WindowCloseRequested, &PageView::on_close_requested));
  if (!options_.remote) apply_background();
  follow_parent();
  if (GetFocus() == parent_) take_focus();
  if (options_.remote) return load_page();

  TRY(listen(&WebView::add_WebMessageReceived, &PageView::on_message));
  TRY(listen(&WebView::add_NavigationCompleted, &PageView::on_navigation_completed));
  scheme_server_ = std::make_shared<SchemeServer>(context_, environment);
  TRY(scheme_server_->attach(*view_.Get()));
  file_drop_.emplace(context_, options_.label, parent_).take_over();
  return install_bridge();
}

Result<void> PageView::apply_settings() {
  ComPtr<Settings> settings;
  TRY(check(view_->get_Settings(&settings), "get the web view's settings"));
  settings->put_IsWebMessageEnabled(!options_.remote);
  settings->put_AreDefaultScriptDialogsEnabled(options_.remote);
  settings->put_IsStatusBarEnabled(FALSE);
  settings->put_AreDevToolsEnabled(FALSE);
  settings->put_AreHostObjectsAllowed(FALSE);
  settings->put_IsZoomControlEnabled(FALSE);
  if (const auto newer = query<Settings3>(settings.Get())) newer->put_AreBrowserAcceleratorKeysEnabled(FALSE);
  return {};
}

void PageView::apply_background() {
  const auto controller = query<Controller2>(controller_.Get());
  if (!controller) return;
  // On Windows 7 the runtime refuses a clear background. Black is less glaring than its white.
  if (options_.transparent && SUCCEEDED(controller->put_DefaultBackgroundColor({0, 0, 0, 0}))) return;
  controller->put_DefaultBackgroundColor({255, 0, 0, 0});
}

Result<void> PageView::install_bridge() {
  // A page loaded before the runtime has confirmed the script could start without it.
  const auto handler =
      make_com<Callback<AddScriptCompletedHandler>>([weak = weak_from_this()](HRESULT status, LPCWSTR) {
        const auto self = weak.lock();
        if (!self) return;
        const auto loaded = SUCCEEDED(status) ? self->load_page() : check(status, "add the bridge script");
        if (!loaded) self->on_failure_(loaded.error(), false);
      });
  const std::wstring script = to_wide(bridge_script(options_, page_origin(), transport));
  return check(view_->AddScriptToExecuteOnDocumentCreated(script.c_str(), handler.Get()), "add the bridge script");
}

Result<void> PageView::load_page() {
  return check(view_->Navigate(to_wide(options_.page).c_str()), "load the page");
}

void PageView::follow_parent() {
  // The runtime notices neither hiding nor minimising, and would go on drawing.
  const bool visible = (GetWindowLongPtrW(parent_, GWL_STYLE) & WS_VISIBLE) && !IsIconic(parent_);
  if (RECT bounds; !IsIconic(parent_) && GetClientRect(parent_, &bounds)) controller_->put_Bounds(bounds);
  if (std::exchange(visible_, visible) != visible) controller_->put_IsVisible(visible);
  controller_->NotifyParentWindowPositionChanged();
}

void PageView::take_focus() {
  controller_->MoveFocus(FocusReason::Programmatic);
}

void PageView::post(const std::string& message) {
  if (options_.remote || !is_at_origin(text_of(view_.Get(), &WebView::get_Source), page_origin())) return;
  view_->PostWebMessageAsString(to_wide(message).c_str());
}

void PageView::on_message(WebMessageReceivedEventArgs* args) {
  std::string message = text_of(args, &WebMessageReceivedEventArgs::TryGetWebMessageAsString);
  if (message.empty()) return;
  context_.tell_host([label = options_.label, source = text_of(args, &WebMessageReceivedEventArgs::get_Source),
                      message = std::move(message)](auto& host) { host.on_page_message(label, source, message); });
}

void PageView::on_navigation_starting(NavigationStartingEventArgs* args) {
  const std::string url = text_of(args, &NavigationStartingEventArgs::get_Uri);
  // A text that our own page saves as a file.
  if (!options_.remote && is_at_origin(url, "blob:" + page_origin())) return;
  if (options_.allows_navigation && !options_.allows_navigation(url)) args->put_Cancel(TRUE);
}

void PageView::on_navigation_completed(NavigationCompletedEventArgs*) {
  if (file_drop_) file_drop_->take_over();
}

void PageView::on_new_window(NewWindowRequestedEventArgs* args) {
  args->put_Handled(TRUE);
}

// The runtime counts two things as permissions that our pages simply do: playing a sound and saving a second file.
void PageView::on_permission(PermissionRequestedEventArgs* args) {
  PermissionKind kind{};
  args->get_PermissionKind(&kind);
  const bool is_ours = is_at_origin(text_of(args, &PermissionRequestedEventArgs::get_Uri) + '/', page_origin());
  const bool allowed =
      is_ours && (kind == PermissionKind::Autoplay || kind == PermissionKind::MultipleAutomaticDownloads);
  args->put_State(allowed ? PermissionState::Allow : PermissionState::Deny);
}

// The runtime restarts its other processes by itself, and a busy page may hold text that is not saved yet.
void PageView::on_process_failed(ProcessFailedEventArgs* args) {
  ProcessFailedKind kind{};
  if (FAILED(args->get_ProcessFailedKind(&kind))) return;
  if (kind == ProcessFailedKind::BrowserExited) on_failure_("the WebView2 browser process ended", true);
  if (kind == ProcessFailedKind::RendererExited) on_failure_("the page's process ended", false);
}

void PageView::on_close_requested(IUnknown*) {
  PostMessageW(parent_, WM_CLOSE, 0, 0);
}

}  // namespace orvane::webview2
