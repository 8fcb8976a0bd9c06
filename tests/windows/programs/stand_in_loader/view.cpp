/*
 * Plays a browser's part: settings and controller calls become journal lines, and orders from a
 * test raise the events that a page would cause. An order reaches child_procedure, is copied and
 * queued with soon(), and obey() then picks the event. raise() hands the arguments to the host's
 * handler and back, so the view can act on the answer. The view and its child window are made by
 * the controller; Close() clears view->child, after which queued tasks are dropped.
 */
#include "view.h"

#include <shlobj.h>

#include <algorithm>

#include "base/text.h"
#include "event_args.h"

namespace orvane::webview2::stand_in {
namespace {

// By way of the clipboard, which saves writing a data object.
ComPtr<IDataObject> data_object_of(const std::wstring& path) {
  // Room for two more characters: one zero ends the path, the second ends the list. GHND clears
  // the memory, so neither has to be written.
  const HGLOBAL memory = GlobalAlloc(GHND, sizeof(DROPFILES) + (path.size() + 2) * sizeof(wchar_t));
  auto* files = new (GlobalLock(memory)) DROPFILES{.pFiles = sizeof(DROPFILES), .fWide = TRUE};
  path.copy(reinterpret_cast<wchar_t*>(files + 1), path.size());
  GlobalUnlock(memory);
  while (!OpenClipboard(nullptr)) Sleep(10);
  EmptyClipboard();
  // From here the clipboard owns the memory, so it isn't freed here.
  SetClipboardData(CF_HDROP, memory);
  CloseClipboard();
  ComPtr<IDataObject> data;
  OleGetClipboard(&data);
  return data;
}

// Journals a setting, such as "zoom off", without storing it. A new object for each get_Settings
// call therefore makes no difference.
struct FakeSettings : Object<Settings3> {
  explicit FakeSettings(HWND window) : window(window) {}
  HRESULT set(std::string_view name, BOOL on) {
    return note(window, fmt::format("{} {}", name, on ? "on" : "off")), S_OK;
  }
  HRESULT put_IsWebMessageEnabled(BOOL on) override { return set("messages", on); }
  HRESULT put_AreDefaultScriptDialogsEnabled(BOOL on) override { return set("dialogs", on); }
  HRESULT put_IsStatusBarEnabled(BOOL on) override { return set("status bar", on); }
  HRESULT put_AreDevToolsEnabled(BOOL on) override { return set("developer tools", on); }
  HRESULT put_AreHostObjectsAllowed(BOOL on) override { return set("host objects", on); }
  HRESULT put_IsZoomControlEnabled(BOOL on) override { return set("zoom", on); }
  HRESULT put_AreBrowserAcceleratorKeysEnabled(BOOL on) override { return set("accelerator keys", on); }
  HWND window;
};

struct FakeView : Object<WebView> {
  explicit FakeView(HWND parent) : parent(parent) {}

  HRESULT get_Settings(Settings** result) override { return give(make_com<FakeSettings>(parent), result); }
  HRESULT get_Source(LPWSTR* result) override { return hand_over(to_wide(source), result); }
  HRESULT PostWebMessageAsString(LPCWSTR text) override { return note(parent, "posted " + from_wide(text)), S_OK; }

  HRESULT Navigate(LPCWSTR url) override {
    // Checked at the call, not when the queued navigation runs: the host has to wait for the
    // script's completion before it calls Navigate.
    if (script_is_pending) note(parent, "fault: navigated before the script was in place");
    // The address is copied, as the caller's string need not outlive the call.
    soon([this, url = from_wide(url)] { navigate(url); });
    return S_OK;
  }

  HRESULT AddScriptToExecuteOnDocumentCreated(LPCWSTR, AddScriptCompletedHandler* handler) override {
    script_is_pending = true;
    soon([this, handler = ComPtr<AddScriptCompletedHandler>(handler)] {
      // Cleared before the handler runs, so the handler itself may navigate without a fault.
      script_is_pending = false;
      note(parent, "script added");
      handler->Invoke(S_OK, L"1");
    });
    return S_OK;
  }

  HRESULT AddWebResourceRequestedFilter(LPCWSTR pattern, ResourceContext) override {
    filters.push_back(replace_all(from_wide(pattern), "*", ""));
    return S_OK;
  }

// Defines add_ and the member that holds the handler. A second registration replaces the first,
// and the token is left unwritten.
#define STAND_IN_EVENT(name)                                         \
  HRESULT add_##name(name##EventHandler* handler, Token*) override { \
    return on##name = handler, S_OK;                                 \
  }                                                                  \
  ComPtr<name##EventHandler> on##name
  STAND_IN_EVENT(NavigationStarting);
  STAND_IN_EVENT(NavigationCompleted);
  STAND_IN_EVENT(PermissionRequested);
  STAND_IN_EVENT(ProcessFailed);
  STAND_IN_EVENT(WebMessageReceived);
  STAND_IN_EVENT(NewWindowRequested);
  STAND_IN_EVENT(WebResourceRequested);
  STAND_IN_EVENT(WindowCloseRequested);
#undef STAND_IN_EVENT

  // Runs a task from the message loop unless the view has been closed by then. The reference in
  // self keeps the view alive, so tasks may capture a bare this.
  void soon(std::function<void()> task) {
    later([self = ComPtr<FakeView>(this), task = std::move(task)] {
      if (self->child) task();
    });
  }

  // Returns the same arguments, so the caller can read what the handler set. With no handler they
  // come back untouched.
  template <typename Handler, typename Args>
  ComPtr<Args> raise(const ComPtr<Handler>& handler, ComPtr<Args> args) {
    if (handler) handler->Invoke(this, args.Get());
    return args;
  }

  void navigate(const std::string& url) {
    // A cancelled navigation ends here: source keeps the old address, nothing is fetched and no
    // completion is raised.
    if (raise(onNavigationStarting, make_com<Navigation>(url))->cancelled) return note(parent, "refused " + url);
    source = url;
    fetch(url, "");
    raise(onNavigationCompleted, make_com<Object<NavigationCompletedEventArgs>>());
    // Written last, so a test that waits for "loaded" knows that the handlers for starting and
    // completion have returned.
    note(parent, "loaded " + url);
  }

  void fetch(const std::string& url, const std::string& header) {
    const auto args = make_com<Fetch>(parent, make_com<Request>(url, header));
    // The host is asked just for addresses that start with a filter. For others the request
    // finishes without a response from it.
    if (std::ranges::any_of(filters, [&](const auto& start) { return url.starts_with(start); })) {
      raise(onWebResourceRequested, args);
    }
    // When the handler has deferred its answer, finishing is not done here.
    if (!args->deferred) args->finish();
  }

  // Does what OLE does for a file that is dragged from Explorer onto the child window.
  void drop(const std::string& path, POINT point) {
    // OLE keeps a window's registered drop target in this property, so a missing one means that
    // nothing was registered for the child.
    auto* target = static_cast<IDropTarget*>(GetPropW(child, L"OleDropTargetInterface"));
    if (!target) return note(parent, "fault: no drop target");
    const auto data = data_object_of(to_wide(path));
    // The order gives client coordinates of the parent, while a drop target expects screen
    // coordinates.
    ClientToScreen(parent, &point);
    // Offers both effects, so the target has to narrow them: an effect left as it was fails the
    // comparison with a plain copy below.
    DWORD effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    target->DragEnter(data.Get(), 0, {point.x, point.y}, &effect);
    target->Drop(data.Get(), 0, {point.x, point.y}, &effect);
    note(parent, effect == DROPEFFECT_COPY ? "dropped as a copy" : "fault: not dropped as a copy");
  }

  // Carries out one order. Missing words read as "" and missing or malformed numbers as 0, so
  // short orders are fine; an unknown first word does nothing.
  void obey(const std::string& order) {
    const auto words = split(order, '\t');
    const auto word = [&](std::size_t index) { return std::string(index < words.size() ? words[index] : ""); };
    const auto number = [&](std::size_t index) { return parse_number<int>(word(index)).value_or(0); };
    if (word(0) == "post") {
      // A third word poses as the sender's address; without it the message comes from the current
      // source.
      raise(onWebMessageReceived, make_com<Message>(words.size() > 2 ? word(2) : source, word(1)));
    } else if (word(0) == "navigate") {
      navigate(word(1));
    } else if (word(0) == "fetch") {
      fetch(word(1), word(2));
    } else if (word(0) == "open") {
      note(parent, raise(onNewWindowRequested, make_com<NewWindow>())->handled ? "no new window" : "new window");
    } else if (word(0) == "ask") {
      // A state of 1 or 2 is the host's decision; any other is journalled as "asked".
      const int state = raise(onPermissionRequested, make_com<Permission>(source, number(1)))->state;
      note(parent, fmt::format("permission {} {}", number(1),
                               state == 1   ? "allowed"
                               : state == 2 ? "denied"
                                            : "asked"));
    } else if (word(0) == "crash") {
      raise(onProcessFailed, make_com<ProcessFailure>(number(1)));
    } else if (word(0) == "drop") {
      // "drop", a path, "30" and "40" give the point {30, 40}.
      drop(word(1), {number(2), number(3)});
    }
  }

  HWND parent;
  HWND child = nullptr;  // null once closed
  std::string source = "about:blank";
  std::vector<std::string> filters;
  // True from the request for a script until just before its handler is called.
  bool script_is_pending = false;
};

LRESULT CALLBACK child_procedure(HWND child, UINT message, WPARAM wparam, LPARAM lparam) {
  // Null while CreateWindowW is still running, since the pointer is stored after it returns; such
  // messages take the default path.
  auto* view = reinterpret_cast<FakeView*>(GetWindowLongPtrW(child, GWLP_USERDATA));
  if (message == WM_LBUTTONUP && view) note(view->parent, "released");
  if (message != WM_COPYDATA || !view) return DefWindowProcW(child, message, wparam, lparam);
  const auto& data = *reinterpret_cast<COPYDATASTRUCT*>(lparam);
  // The sender's buffer is valid only while the message is handled, so the bytes are copied with
  // their length. The order runs after the sender has its answer.
  view->soon([view, order = std::string(static_cast<const char*>(data.lpData), data.cbData)] { view->obey(order); });
  return TRUE;
}

struct FakeController : Object<Controller2> {
  explicit FakeController(HWND parent) : view(make_com<FakeView>(parent)) {
    const WNDCLASSW child_class{.lpfnWndProc = child_procedure, .lpszClassName = L"StandInView"};
    // Fails for a second controller because the class exists already, which does no harm: the
    // window is created from the first registration.
    RegisterClassW(&child_class);
    view->child =
        CreateWindowW(L"StandInView", L"", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, parent, nullptr, nullptr, nullptr);
    SetWindowLongPtrW(view->child, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(view.Get()));
  }
  ~FakeController() override {
    if (!closed) note(view->parent, "fault: released without being closed");
  }

  // Journals a controller call, or a fault in its place once the controller is closed, and checks
  // the thread first.
  HRESULT record(std::string_view what) {
    expect_host_thread();
    note(view->parent, closed ? "fault: used after being closed" : what);
    return S_OK;
  }

  HRESULT get_CoreWebView2(WebView** result) override { return give(view, result); }
  HRESULT put_IsVisible(BOOL visible) override { return record(visible ? "page visible" : "page hidden"); }
  HRESULT put_DefaultBackgroundColor(Color color) override { return record(color.alpha ? "opaque" : "clear"); }
  HRESULT NotifyParentWindowPositionChanged() override { return S_OK; }

  HRESULT put_Bounds(RECT bounds) override {
    // Right and bottom serve as width and height, which fits bounds that start at 0, 0.
    MoveWindow(view->child, 0, 0, bounds.right, bounds.bottom, FALSE);
    return record(fmt::format("bounds {}x{}", bounds.right, bounds.bottom));
  }

  HRESULT MoveFocus(FocusReason) override {
    SetFocus(view->child);
    return record("page focused");
  }

  HRESULT Close() override {
    // Must come before closed is set, or the closing itself would be journalled as a fault. A
    // second Close() does get that fault.
    record("closed");
    closed = true;
    // The member is null before the window goes down, so soon() drops tasks from this point on.
    DestroyWindow(std::exchange(view->child, nullptr));
    return S_OK;
  }

  ComPtr<FakeView> view;
  bool closed = false;
};

}  // namespace

ComPtr<Controller> make_controller(HWND parent) {
  // The returned pointer takes its own reference before the temporary one is released.
  return make_com<FakeController>(parent).Get();
}

}  // namespace orvane::webview2::stand_in
