// The real program, but open to WebKitWebDriver and cut off from the network. Never shipped.
// Each argument https://HOST=http://127.0.0.1:PORT points one host at a stand-in.

#include "app/run.h"
#include "base/text.h"
#include "platform/process.h"
#include "shell/packed_pages.h"
#include "shell/webkitgtk/webkit_backend.h"
#include "support/rerouted_transport.h"

namespace {

// The driver asks for a page to start with, and gets the hub's.
WebKitWebView* hub_view() {
  WebKitWebView* view = nullptr;
  GList* windows = gtk_window_list_toplevels();
  for (GList* each = windows; each; each = each->next) {
    if (g_strcmp0(gtk_window_get_role(GTK_WINDOW(each->data)), "hub") == 0)
      view = WEBKIT_WEB_VIEW(gtk_bin_get_child(GTK_BIN(each->data)));
  }
  g_list_free(windows);
  return view;
}

void on_automation_started(WebKitWebContext*, WebKitAutomationSession* session) {
  WebKitApplicationInfo* info = webkit_application_info_new();
  webkit_automation_session_set_application_info(session, info);
  webkit_application_info_unref(info);
  g_signal_connect(session, "create-web-view", G_CALLBACK(hub_view), nullptr);
}

void allow_automation(WebKitWebContext* context) {
  webkit_web_context_set_automation_allowed(context, TRUE);
  g_signal_connect(context, "automation-started", G_CALLBACK(on_automation_started), nullptr);
}

}  // namespace

int main() {
  orvane::ReroutedTransport http;
  for (const auto& argument : orvane::command_line_arguments()) {
    if (const auto route = orvane::split_once(argument, '='))
      http.reroute(std::string(route->first), std::string(route->second));
  }
  orvane::run_on_desktop(orvane::make_webkit_backend(allow_automation), orvane::packed_pages(), http);
}
