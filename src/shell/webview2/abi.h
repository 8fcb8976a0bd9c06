/*
 * Declares COM interfaces as plain C++ structs whose virtual methods land in the same vtable slots
 * as the runtime's. IUnknown fills slots 0 to 2, so an interface's own methods start at 3, and
 * numbered placeholders stand in for those not called. The handler types are the reverse
 * direction: the program implements them, through Callback in com.h, and the runtime calls their
 * Invoke. To use another method, put its exact signature in place of its placeholder and split the
 * range around it, so that nothing after it moves.
 */
#pragma once

#include <boost/preprocessor/cat.hpp>
#include <boost/preprocessor/repetition/repeat_from_to.hpp>
#include <cstdint>

#include "shell/webview2/com.h"

// The part of WebView2's binary interface that we use, all of it in runtime 109, the last for Windows 7.
// Names leave out the prefix "ICoreWebView2". The order of the methods is the contract: see abi_test.cpp.
namespace orvane::webview2 {

// `slot` is the vtable index. ORVANE_UNUSED_SLOTS(4, 6) declares unused_4 and unused_5, and its
// closing static_assert takes the semicolon. With the index in the name, two placeholders for one
// slot in a struct do not compile. They have the wrong signature and must not be called.
#define ORVANE_UNUSED_SLOT(z, slot, data) \
  virtual void BOOST_PP_CAT(unused_, slot)() {}
// Keeps the places of the methods from `first` up to, but without, `end`.
#define ORVANE_UNUSED_SLOTS(first, end) BOOST_PP_REPEAT_FROM_TO(first, end, ORVANE_UNUSED_SLOT, ) static_assert(true)

// Filled in by the add_ methods to identify a registration. The matching remove_ methods are among
// the placeholders.
struct Token {
  std::int64_t value = 0;
};

// Passed by value across the interface, so the order of the four bytes is fixed, alpha first.
struct Color {
  BYTE alpha, red, green, blue;
};

// The numbers are the runtime's. Only some of its values have names here, so a PermissionKind or
// ProcessFailedKind that it reports may match none of them.
enum class FocusReason { Programmatic = 0 };
enum class PermissionKind { MultipleAutomaticDownloads = 7, Autoplay = 9 };
enum class PermissionState { Allow = 1, Deny = 2 };
enum class ProcessFailedKind { BrowserExited = 0, RendererExited = 1 };
enum class ResourceContext { All = 0 };

// The handlers name these by pointer before they are defined.
struct Controller;
struct Environment;
struct WebView;

// A request whose deferral was taken stays pending until Complete is called, so failure paths must
// call it too.
struct Deferral : IUnknown {
  virtual HRESULT Complete() = 0;
};

struct HttpRequestHeaders : IUnknown {
  // A text returned through LPWSTR* belongs to the caller, who frees it with CoTaskMemFree, as
  // take_text does.
  virtual HRESULT GetHeader(LPCWSTR name, LPWSTR* value) = 0;
};

// Traced: get_Uri is slot 3, 4 is skipped, get_Method is 5, 6 to 8 are skipped, get_Headers is 9.
struct WebResourceRequest : IUnknown {
  virtual HRESULT get_Uri(LPWSTR*) = 0;
  ORVANE_UNUSED_SLOTS(4, 5);
  virtual HRESULT get_Method(LPWSTR*) = 0;
  ORVANE_UNUSED_SLOTS(6, 9);
  virtual HRESULT get_Headers(HttpRequestHeaders**) = 0;
};

// No methods are needed: the pointer only goes from CreateWebResourceResponse to put_Response.
struct WebResourceResponse : IUnknown {};

struct WebResourceRequestedEventArgs : IUnknown {
  virtual HRESULT get_Request(WebResourceRequest**) = 0;
  ORVANE_UNUSED_SLOTS(4, 5);
  virtual HRESULT put_Response(WebResourceResponse*) = 0;
  // To answer after the handler has returned, take the deferral before returning.
  virtual HRESULT GetDeferral(Deferral**) = 0;
};

struct WebMessageReceivedEventArgs : IUnknown {
  virtual HRESULT get_Source(LPWSTR*) = 0;
  ORVANE_UNUSED_SLOTS(4, 5);
  // Fails when the page posted something other than a string.
  virtual HRESULT TryGetWebMessageAsString(LPWSTR*) = 0;
};

struct NavigationStartingEventArgs : IUnknown {
  virtual HRESULT get_Uri(LPWSTR*) = 0;
  ORVANE_UNUSED_SLOTS(4, 8);
  virtual HRESULT put_Cancel(BOOL) = 0;
};

struct NavigationCompletedEventArgs : IUnknown {};

struct NewWindowRequestedEventArgs : IUnknown {
  ORVANE_UNUSED_SLOTS(3, 6);
  // TRUE with no window supplied keeps the runtime from opening a popup of its own.
  virtual HRESULT put_Handled(BOOL) = 0;
};

struct PermissionRequestedEventArgs : IUnknown {
  virtual HRESULT get_Uri(LPWSTR*) = 0;
  virtual HRESULT get_PermissionKind(PermissionKind*) = 0;
  ORVANE_UNUSED_SLOTS(5, 7);
  virtual HRESULT put_State(PermissionState) = 0;
};

struct ProcessFailedEventArgs : IUnknown {
  virtual HRESULT get_ProcessFailedKind(ProcessFailedKind*) = 0;
};

// For the result of one asynchronous call. Callback reads its function's parameters off this
// Invoke, so `Value` decides what the function receives.
template <typename Value>
struct CompletedHandler : IUnknown {
  // Check `status` first: after a failure `value` may be null.
  virtual HRESULT Invoke(HRESULT status, Value value) = 0;
};

template <typename Args>
struct EventHandler : IUnknown {
  // Both pointers are borrowed for the call. Keeping `args` longer, as with a deferral, takes a
  // reference.
  virtual HRESULT Invoke(WebView* sender, Args* args) = 0;
};

// ComObject::QueryInterface answers to this iid and to IUnknown's, so a wrong one makes the
// runtime's query fail. The guid function expects lower-case hex digits.
struct EnvironmentCompletedHandler : CompletedHandler<Environment*> {
  static constexpr GUID iid = guid("4e8a3389-c9d8-4bd2-b6b5-124fee6cc14d");
};
struct ControllerCompletedHandler : CompletedHandler<Controller*> {
  static constexpr GUID iid = guid("6c4819f3-c9b7-4260-8127-c9f5bde7f68c");
};
struct AddScriptCompletedHandler : CompletedHandler<LPCWSTR> {
  static constexpr GUID iid = guid("b99369f3-9b11-47b5-bc6f-8e7895fcea17");
};
struct WebResourceRequestedEventHandler : EventHandler<WebResourceRequestedEventArgs> {
  static constexpr GUID iid = guid("ab00b74c-15f1-4646-80e8-e76341d25d71");
};
struct WebMessageReceivedEventHandler : EventHandler<WebMessageReceivedEventArgs> {
  static constexpr GUID iid = guid("57213f19-00e6-49fa-8e07-898ea01ecbd2");
};
struct NavigationStartingEventHandler : EventHandler<NavigationStartingEventArgs> {
  static constexpr GUID iid = guid("9adbe429-f36d-432b-9ddc-f8881fbd76e3");
};
struct NavigationCompletedEventHandler : EventHandler<NavigationCompletedEventArgs> {
  static constexpr GUID iid = guid("d33a35bf-1c49-4f98-93ab-006e0533fe1c");
};
struct NewWindowRequestedEventHandler : EventHandler<NewWindowRequestedEventArgs> {
  static constexpr GUID iid = guid("d4c185fe-c81c-4989-97af-2d3fa7ab5651");
};
struct PermissionRequestedEventHandler : EventHandler<PermissionRequestedEventArgs> {
  static constexpr GUID iid = guid("15e1c6a3-c72a-4df3-91d7-d097fbec6bfd");
};
struct ProcessFailedEventHandler : EventHandler<ProcessFailedEventArgs> {
  static constexpr GUID iid = guid("79e0aea4-990b-42d9-aa1d-0fcc2e5bc7f1");
};
// This event has no arguments of its own, so they arrive as a bare IUnknown.
struct WindowCloseRequestedEventHandler : EventHandler<IUnknown> {
  static constexpr GUID iid = guid("5c19e9e0-092f-486b-affa-ca8231913039");
};

// Each setter directly follows its getter, which is skipped: slot 5 reads what
// put_IsWebMessageEnabled in slot 6 sets.
struct Settings : IUnknown {
  ORVANE_UNUSED_SLOTS(3, 6);
  virtual HRESULT put_IsWebMessageEnabled(BOOL) = 0;
  ORVANE_UNUSED_SLOTS(7, 8);
  virtual HRESULT put_AreDefaultScriptDialogsEnabled(BOOL) = 0;
  ORVANE_UNUSED_SLOTS(9, 10);
  virtual HRESULT put_IsStatusBarEnabled(BOOL) = 0;
  ORVANE_UNUSED_SLOTS(11, 12);
  virtual HRESULT put_AreDevToolsEnabled(BOOL) = 0;
  ORVANE_UNUSED_SLOTS(13, 16);
  virtual HRESULT put_AreHostObjectsAllowed(BOOL) = 0;
  ORVANE_UNUSED_SLOTS(17, 18);
  virtual HRESULT put_IsZoomControlEnabled(BOOL) = 0;
};

// Numbering goes on from the base, whose last method here is slot 18. Placeholders 19 to 23 put
// the setter in slot 24. Obtain it with query, which gives null if the runtime lacks it.
struct Settings3 : Settings {
  static constexpr GUID iid = guid("fdb5ab74-af33-4854-84f0-0a631deb5eba");
  ORVANE_UNUSED_SLOTS(19, 24);
  virtual HRESULT put_AreBrowserAcceleratorKeysEnabled(BOOL) = 0;
};

// The second number of a range is the slot of the method after it: (24, 25) puts add_ProcessFailed
// in 25, and the next range starts at 26. PostWebMessageAsString and add_WebMessageReceived are
// neighbours in 33 and 34, so the range after them starts at 35.
struct WebView : IUnknown {
  virtual HRESULT get_Settings(Settings**) = 0;
  virtual HRESULT get_Source(LPWSTR*) = 0;
  virtual HRESULT Navigate(LPCWSTR url) = 0;
  ORVANE_UNUSED_SLOTS(6, 7);
  virtual HRESULT add_NavigationStarting(NavigationStartingEventHandler*, Token*) = 0;
  ORVANE_UNUSED_SLOTS(8, 15);
  virtual HRESULT add_NavigationCompleted(NavigationCompletedEventHandler*, Token*) = 0;
  ORVANE_UNUSED_SLOTS(16, 23);
  virtual HRESULT add_PermissionRequested(PermissionRequestedEventHandler*, Token*) = 0;
  ORVANE_UNUSED_SLOTS(24, 25);
  virtual HRESULT add_ProcessFailed(ProcessFailedEventHandler*, Token*) = 0;
  ORVANE_UNUSED_SLOTS(26, 27);
  // Registration is asynchronous. A page is sure to get the script only if Navigate waits for the
  // handler.
  virtual HRESULT AddScriptToExecuteOnDocumentCreated(LPCWSTR script, AddScriptCompletedHandler*) = 0;
  ORVANE_UNUSED_SLOTS(28, 33);
  virtual HRESULT PostWebMessageAsString(LPCWSTR) = 0;
  virtual HRESULT add_WebMessageReceived(WebMessageReceivedEventHandler*, Token*) = 0;
  ORVANE_UNUSED_SLOTS(35, 44);
  virtual HRESULT add_NewWindowRequested(NewWindowRequestedEventHandler*, Token*) = 0;
  ORVANE_UNUSED_SLOTS(45, 55);
  virtual HRESULT add_WebResourceRequested(WebResourceRequestedEventHandler*, Token*) = 0;
  ORVANE_UNUSED_SLOTS(56, 57);
  // The WebResourceRequested event is raised only for URLs that match a filter added here.
  virtual HRESULT AddWebResourceRequestedFilter(LPCWSTR pattern, ResourceContext) = 0;
  ORVANE_UNUSED_SLOTS(58, 59);
  virtual HRESULT add_WindowCloseRequested(WindowCloseRequestedEventHandler*, Token*) = 0;
};

struct Controller : IUnknown {
  ORVANE_UNUSED_SLOTS(3, 4);
  virtual HRESULT put_IsVisible(BOOL) = 0;
  ORVANE_UNUSED_SLOTS(5, 6);
  virtual HRESULT put_Bounds(RECT) = 0;
  ORVANE_UNUSED_SLOTS(7, 12);
  virtual HRESULT MoveFocus(FocusReason) = 0;
  ORVANE_UNUSED_SLOTS(13, 23);
  // Call it when the parent window moves, or the page's popups may appear at the old place.
  virtual HRESULT NotifyParentWindowPositionChanged() = 0;
  // Shuts the view down even while references to it remain.
  virtual HRESULT Close() = 0;
  virtual HRESULT get_CoreWebView2(WebView**) = 0;
};

struct Controller2 : Controller {
  static constexpr GUID iid = guid("c979903e-d4ca-4228-92eb-47ee3fa96eab");
  ORVANE_UNUSED_SLOTS(26, 27);
  // Alpha has to be 0 or 255; the runtime does not support values between.
  virtual HRESULT put_DefaultBackgroundColor(Color) = 0;
};

struct Environment : IUnknown {
  // The HRESULT tells only whether creation began; the controller or a later failure reaches the
  // handler.
  virtual HRESULT CreateCoreWebView2Controller(HWND parent, ControllerCompletedHandler*) = 0;
  // `headers` are lines of "Name: value".
  virtual HRESULT CreateWebResourceResponse(IStream* body, int status, LPCWSTR reason, LPCWSTR headers,
                                            WebResourceResponse**) = 0;
};

// Here the runtime is the caller, on an object that the program passes to CreateEnvironment, so
// every slot is a real method and none a placeholder. The runtime frees the texts it gets, which
// is why hand_over makes a copy.
struct EnvironmentOptions : IUnknown {
  static constexpr GUID iid = guid("2fde08a8-1e9a-4766-8c05-95a9ceb9d1c5");
  virtual HRESULT get_AdditionalBrowserArguments(LPWSTR*) = 0;
  virtual HRESULT put_AdditionalBrowserArguments(LPCWSTR) = 0;
  virtual HRESULT get_Language(LPWSTR*) = 0;
  virtual HRESULT put_Language(LPCWSTR) = 0;
  virtual HRESULT get_TargetCompatibleBrowserVersion(LPWSTR*) = 0;
  virtual HRESULT put_TargetCompatibleBrowserVersion(LPCWSTR) = 0;
  virtual HRESULT get_AllowSingleSignOnUsingOSPrimaryAccount(BOOL*) = 0;
  virtual HRESULT put_AllowSingleSignOnUsingOSPrimaryAccount(BOOL) = 0;
};

// The exports of WebView2Loader.dll.
using CreateEnvironment = HRESULT(LPCWSTR browser_folder, LPCWSTR data_folder, EnvironmentOptions*,
                                  EnvironmentCompletedHandler*);
using GetBrowserVersion = HRESULT(LPCWSTR browser_folder, LPWSTR* version);

#undef ORVANE_UNUSED_SLOTS
#undef ORVANE_UNUSED_SLOT

}  // namespace orvane::webview2
