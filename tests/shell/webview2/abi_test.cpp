/*
 * Holds the declared WebView2 interfaces to the binary layout of the real runtime. COM calls a
 * method by its position in the virtual table and finds an interface by its identifier, so a wrong
 * order or identifier compiles well and fails only when it runs. One test compares table positions
 * through slot_of, the other compares identifiers as text.
 */
#include "shell/webview2/abi.h"

#include <gtest/gtest.h>

#include <cstring>

// The numbers and identifiers here are the runtime's own. The stand-in for the runtime is built from our declarations,
// so nothing else would notice a method in the wrong place.
namespace orvane::webview2 {
namespace {

// In GCC a pointer to a virtual method starts with its offset in the table, plus one.
template <typename Method>
std::size_t slot_of(Method method) {
  // A pointer to a method cannot be cast to a number, so its first word is copied out. With 8-byte
  // pointers, slot 3 lies at offset 24 and is stored as 25, and (25 - 1) / 8 gives 3 again.
  std::size_t offset = 0;
  std::memcpy(&offset, &method, sizeof offset);
  return (offset - 1) / sizeof(void*);
}

TEST(WebView2Abi, MethodsLieInTheRuntimesSlots) {
// Pasting "u" to the number makes it unsigned like the result of slot_of, which avoids comparing
// signed with unsigned.
#define SLOT(method, slot) EXPECT_EQ(slot_of(&method), slot##u)
  // Slots 0 to 2 belong to QueryInterface, AddRef and Release, which every COM interface inherits,
  // so an interface's own methods start at 3.
  SLOT(Deferral::Complete, 3);
  SLOT(HttpRequestHeaders::GetHeader, 3);
  SLOT(WebResourceRequest::get_Uri, 3);
  // A gap in the numbers stands for methods not checked here, such as put_Uri in slot 4. They must
  // still be declared in their place, or all that follow move up.
  SLOT(WebResourceRequest::get_Method, 5);
  SLOT(WebResourceRequest::get_Headers, 9);
  SLOT(WebResourceRequestedEventArgs::get_Request, 3);
  SLOT(WebResourceRequestedEventArgs::put_Response, 5);
  SLOT(WebResourceRequestedEventArgs::GetDeferral, 6);
  SLOT(WebMessageReceivedEventArgs::get_Source, 3);
  SLOT(WebMessageReceivedEventArgs::TryGetWebMessageAsString, 5);
  SLOT(NavigationStartingEventArgs::get_Uri, 3);
  SLOT(NavigationStartingEventArgs::put_Cancel, 8);
  SLOT(NewWindowRequestedEventArgs::put_Handled, 6);
  SLOT(PermissionRequestedEventArgs::get_Uri, 3);
  SLOT(PermissionRequestedEventArgs::get_PermissionKind, 4);
  SLOT(PermissionRequestedEventArgs::put_State, 7);
  SLOT(ProcessFailedEventArgs::get_ProcessFailedKind, 3);
  // The handlers are called by the runtime and implemented by the application. Invoke is their one
  // method beyond the inherited three.
  SLOT(EnvironmentCompletedHandler::Invoke, 3);
  SLOT(ControllerCompletedHandler::Invoke, 3);
  SLOT(AddScriptCompletedHandler::Invoke, 3);
  SLOT(WebResourceRequestedEventHandler::Invoke, 3);
  SLOT(WebMessageReceivedEventHandler::Invoke, 3);
  SLOT(NavigationStartingEventHandler::Invoke, 3);
  SLOT(NavigationCompletedEventHandler::Invoke, 3);
  SLOT(NewWindowRequestedEventHandler::Invoke, 3);
  SLOT(PermissionRequestedEventHandler::Invoke, 3);
  SLOT(ProcessFailedEventHandler::Invoke, 3);
  SLOT(WindowCloseRequestedEventHandler::Invoke, 3);
  SLOT(Settings::put_IsWebMessageEnabled, 6);
  SLOT(Settings::put_AreDefaultScriptDialogsEnabled, 8);
  SLOT(Settings::put_IsStatusBarEnabled, 10);
  SLOT(Settings::put_AreDevToolsEnabled, 12);
  SLOT(Settings::put_AreHostObjectsAllowed, 16);
  SLOT(Settings::put_IsZoomControlEnabled, 18);
  // Settings3 extends Settings through Settings2, so its slots go on after those of both; a method
  // added to either base would shift this one.
  SLOT(Settings3::put_AreBrowserAcceleratorKeysEnabled, 24);
  SLOT(WebView::get_Settings, 3);
  SLOT(WebView::get_Source, 4);
  SLOT(WebView::Navigate, 5);
  // Each add_ method is followed by its remove_ method, so an event takes up two slots.
  SLOT(WebView::add_NavigationStarting, 7);
  SLOT(WebView::add_NavigationCompleted, 15);
  SLOT(WebView::add_PermissionRequested, 23);
  SLOT(WebView::add_ProcessFailed, 25);
  SLOT(WebView::AddScriptToExecuteOnDocumentCreated, 27);
  SLOT(WebView::PostWebMessageAsString, 33);
  SLOT(WebView::add_WebMessageReceived, 34);
  SLOT(WebView::add_NewWindowRequested, 44);
  SLOT(WebView::add_WebResourceRequested, 55);
  SLOT(WebView::AddWebResourceRequestedFilter, 57);
  SLOT(WebView::add_WindowCloseRequested, 59);
  SLOT(Controller::put_IsVisible, 4);
  SLOT(Controller::put_Bounds, 6);
  SLOT(Controller::MoveFocus, 12);
  SLOT(Controller::NotifyParentWindowPositionChanged, 23);
  SLOT(Controller::Close, 24);
  SLOT(Controller::get_CoreWebView2, 25);
  // Continues the table of Controller, whose last slot is 25; the getter of the colour takes 26.
  SLOT(Controller2::put_DefaultBackgroundColor, 27);
  SLOT(Environment::CreateCoreWebView2Controller, 3);
  SLOT(Environment::CreateWebResourceResponse, 4);
  // The application implements this interface and the runtime reads it, so all its methods are
  // checked, from 3 to 10 without a gap.
  SLOT(EnvironmentOptions::get_AdditionalBrowserArguments, 3);
  SLOT(EnvironmentOptions::put_AdditionalBrowserArguments, 4);
  SLOT(EnvironmentOptions::get_Language, 5);
  SLOT(EnvironmentOptions::put_Language, 6);
  SLOT(EnvironmentOptions::get_TargetCompatibleBrowserVersion, 7);
  SLOT(EnvironmentOptions::put_TargetCompatibleBrowserVersion, 8);
  SLOT(EnvironmentOptions::get_AllowSingleSignOnUsingOSPrimaryAccount, 9);
  SLOT(EnvironmentOptions::put_AllowSingleSignOnUsingOSPrimaryAccount, 10);
#undef SLOT
}

TEST(WebView2Abi, InterfacesHaveTheRuntimesIdentifiers) {
  // These identifiers are what QueryInterface compares. With a wrong one, an object answers that
  // it does not support the interface, although its methods are laid out correctly.
  const std::pair<GUID, const wchar_t*> cases[] = {
      {EnvironmentCompletedHandler::iid, L"{4E8A3389-C9D8-4BD2-B6B5-124FEE6CC14D}"},
      {ControllerCompletedHandler::iid, L"{6C4819F3-C9B7-4260-8127-C9F5BDE7F68C}"},
      {AddScriptCompletedHandler::iid, L"{B99369F3-9B11-47B5-BC6F-8E7895FCEA17}"},
      {WebResourceRequestedEventHandler::iid, L"{AB00B74C-15F1-4646-80E8-E76341D25D71}"},
      {WebMessageReceivedEventHandler::iid, L"{57213F19-00E6-49FA-8E07-898EA01ECBD2}"},
      {NavigationStartingEventHandler::iid, L"{9ADBE429-F36D-432B-9DDC-F8881FBD76E3}"},
      {NavigationCompletedEventHandler::iid, L"{D33A35BF-1C49-4F98-93AB-006E0533FE1C}"},
      {NewWindowRequestedEventHandler::iid, L"{D4C185FE-C81C-4989-97AF-2D3FA7AB5651}"},
      {PermissionRequestedEventHandler::iid, L"{15E1C6A3-C72A-4DF3-91D7-D097FBEC6BFD}"},
      {ProcessFailedEventHandler::iid, L"{79E0AEA4-990B-42D9-AA1D-0FCC2E5BC7F1}"},
      {WindowCloseRequestedEventHandler::iid, L"{5C19E9E0-092F-486B-AFFA-CA8231913039}"},
      {Settings3::iid, L"{FDB5AB74-AF33-4854-84F0-0A631DEB5EBA}"},
      {Controller2::iid, L"{C979903E-D4CA-4228-92EB-47EE3FA96EAB}"},
      {EnvironmentOptions::iid, L"{2FDE08A8-1E9A-4766-8C05-95A9CEB9D1C5}"},
  };
  for (const auto& [iid, expected] : cases) {
    // The text form takes 38 characters and a terminating null, which fit in 40. Should the
    // conversion fail, the zeroed buffer reads as an empty string and the comparison fails too.
    wchar_t text[40] = {};
    StringFromGUID2(iid, text, std::size(text));
    // StringFromGUID2 writes braces and upper-case digits, so the expected texts must have the
    // same form.
    EXPECT_STREQ(text, expected);
  }
}

}  // namespace
}  // namespace orvane::webview2
