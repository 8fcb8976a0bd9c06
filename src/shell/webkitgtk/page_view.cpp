/*
 * Builds the web view of one window and carries messages between its page and the host. Unless the
 * window is remote, two scripts run as a document starts: the bridge in the page's world and the
 * relay in a world of its own. A call travels as a DOM event from bridge to relay, then through
 * WebKit's message handler to on_message and the host. In the other direction, post calls the
 * relay, which raises an event for the bridge. Navigation is put to the window's rule, and
 * permission requests are denied.
 */
#include "shell/webkitgtk/page_view.h"

#include "json/ascii.h"
#include "shell/access_rule.h"
#include "shell/bridge_script.h"
#include "shell/webkitgtk/save_dialog.h"
#include "shell/webkitgtk/stray_text_view.h"

namespace orvane {
namespace {

// WebKit tells us the window that a message came from, not the frame. So the message handler exists only in a script
// world that no page can reach, and a relay there, run in the top frame of our origin only, passes on DOM events.
constexpr char relay_world[] = "orvane";
// Script worlds share the DOM but not their globals, so post can call window.deliver in this world
// while the page does not see it.
constexpr char relay_script[] =
    "addEventListener('orvane-send', (event) => webkit.messageHandlers.orvane.postMessage(event.detail));"
    "window.deliver = (detail) => dispatchEvent(new CustomEvent('orvane-receive', { detail }));";
// The page's half of the relay, handed to bridge_script as the text of a JavaScript object. Its
// event names must match those above.
constexpr char page_transport[] =
    "{ send: (detail) => dispatchEvent(new CustomEvent('orvane-send', { detail })),"
    "  receive: (handler) => addEventListener('orvane-receive', (event) => handler(event.detail)) }";

Owned<WebKitSettings> make_settings(const WindowOptions& options) {
  return Owned<WebKitSettings>(webkit_settings_new_with_settings(
      "enable-developer-extras", FALSE, "enable-page-cache", FALSE, "enable-webgl", options.remote,
      "media-playback-requires-user-gesture", options.remote, nullptr));
}

}  // namespace

PageView::PageView(BackendHost& host, const WindowOptions& options, WebKitWebContext* context, WebKitWebView* related)
    : host_(host), options_(options), content_(webkit_user_content_manager_new()) {
  // Comes before the view is made and loads anything, so that the scripts are in place for the
  // first document.
  if (!options.remote) open_call_channel();
  const Owned<WebKitWebsitePolicies> policies(webkit_website_policies_new_with_policies(
      "autoplay", options.remote ? WEBKIT_AUTOPLAY_DENY : WEBKIT_AUTOPLAY_ALLOW, nullptr));
  // A new widget has a floating reference. Sinking it gives view_ a reference of its own, apart
  // from the one that a container takes.
  view_.reset(WEBKIT_WEB_VIEW(g_object_ref_sink(make_without_stray_text_view([&] {
    // A related view passes on its web context along with its process, so just one of the two
    // properties is set.
    return G_OBJECT(g_object_new(WEBKIT_TYPE_WEB_VIEW, related ? "related-view" : "web-context",
                                 related ? gpointer(related) : gpointer(context), "user-content-manager",
                                 content_.get(), "settings", make_settings(options).get(), "website-policies",
                                 policies.get(), "is-controlled-by-automation",
                                 !related && webkit_web_context_is_automation_allowed(context), nullptr));
  }))));

  const GdkRGBA clear{}, black{.alpha = 1};
  if (!options.remote) webkit_web_view_set_background_color(view(), options.transparent ? &clear : &black);
  connect<&PageView::on_policy>(view(), "decide-policy", this);
  connect<&PageView::on_permission_request>(view(), "permission-request", this);
  choose_files_in_our_words(view());
  if (!options.remote) tell_saves_to(view(), options.label);
  // Loading comes last, so that the first navigation already passes through on_policy.
  webkit_web_view_load_uri(view(), options.page.c_str());
}

PageView::~PageView() {
  // The signals are cut first, so that no late message reaches an object that is being destroyed.
  g_signal_handlers_disconnect_by_data(content_.get(), this);
  webkit_user_content_manager_unregister_script_message_handler_in_world(content_.get(), "orvane", relay_world);
  webkit_user_content_manager_remove_all_scripts(content_.get());
  // Also takes the widget out of its container, which dropping our reference alone would not do.
  gtk_widget_destroy(widget());
}

void PageView::open_call_channel() {
  const auto own_pages = fmt::format("{}/*", own_origin);
  const char* const only_there[] = {own_pages.c_str(), nullptr};
  constexpr auto top_frame = WEBKIT_USER_CONTENT_INJECT_TOP_FRAME;
  constexpr auto first = WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START;
  for (WebKitUserScript* script :
       {webkit_user_script_new_for_world(relay_script, top_frame, first, relay_world, only_there, nullptr),
        webkit_user_script_new(bridge_script(options_, own_origin, page_transport).c_str(), top_frame, first,
                               only_there, nullptr)}) {
    webkit_user_content_manager_add_script(content_.get(), script);
    // The content manager holds its own reference to the script.
    webkit_user_script_unref(script);
  }
  // Connected before the handler is registered, so that no message can arrive unheard.
  connect<&PageView::on_message>(content_.get(), "script-message-received::orvane", this);
  webkit_user_content_manager_register_script_message_handler_in_world(content_.get(), "orvane", relay_world);
}

std::string PageView::address() const {
  const char* uri = webkit_web_view_get_uri(view());
  return uri ? uri : "";
}

void PageView::post(const std::string& message) {
  // A message for a view that shows another origin is dropped, not kept for later.
  if (!is_of_origin(address(), own_origin)) return;
  // WebKit carries text of ASCII alone across to the page in half the bytes and without decoding it: the megabytes of a
  // crowded month arrive in half the time.
  const std::string ascii = json::in_ascii(message);
  // The text goes in as a value, so it needs no escaping for JavaScript. The key 'text' becomes
  // the name of the variable that the script below reads; if the relay has not run, ?. makes the
  // call do nothing.
  g_autoptr(GVariant) arguments = g_variant_ref_sink(g_variant_new_parsed("{'text': <%s>}", ascii.c_str()));
  webkit_web_view_call_async_javascript_function(view(), "window.deliver?.(text)", -1, arguments, relay_world, nullptr,
                                                 nullptr, nullptr, nullptr);
}

void PageView::on_message(WebKitJavascriptResult* message) {
  host_.on_page_message(options_.label, address(),
                        take_text(jsc_value_to_string(webkit_javascript_result_get_js_value(message))));
}

gboolean PageView::on_policy(WebKitPolicyDecision* decision, WebKitPolicyDecisionType type) {
  // Responses are left to WebKit's default. The other two types, navigation and new window, both
  // carry a navigation decision, which the cast below relies on.
  if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) return FALSE;
  WebKitNavigationAction* action =
      webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
  std::string_view target = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
  // A text being saved is judged by the origin that made it.
  if (constexpr std::string_view blob = "blob:"; target.starts_with(blob)) target.remove_prefix(blob.size());
  // A new window is always refused. A navigation is allowed when there is no rule or the rule
  // accepts the target, with "blob:" already cut off.
  const bool allowed = type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION &&
                       (!options_.allows_navigation || options_.allows_navigation(std::string(target)));
  if (!allowed) webkit_policy_decision_ignore(decision);
  // TRUE tells WebKit that the decision has been made here; FALSE lets it go on with its default.
  return !allowed;
}

gboolean PageView::on_permission_request(WebKitPermissionRequest* request) {
  webkit_permission_request_deny(request);
  return TRUE;
}

}  // namespace orvane
