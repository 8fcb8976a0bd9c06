#pragma once

#include "shell/webkitgtk/web_contexts.h"

namespace orvane {

// The web view of one window, with its call channel and its rules.
class PageView {
 public:
  // Shares the web process of `related`, when there is one.
  PageView(BackendHost& host, const WindowOptions& options, WebKitWebContext* context, WebKitWebView* related);
  ~PageView();

  WebKitWebView* view() const { return view_.get(); }
  GtkWidget* widget() const { return GTK_WIDGET(view_.get()); }
  void post(const std::string& message);

 private:
  void open_call_channel();
  std::string address() const;
  void on_message(WebKitJavascriptResult* message);
  gboolean on_policy(WebKitPolicyDecision* decision, WebKitPolicyDecisionType type);
  gboolean on_permission_request(WebKitPermissionRequest* request);

  BackendHost& host_;
  const WindowOptions& options_;
  Owned<WebKitUserContentManager> content_;
  Owned<WebKitWebView> view_;
};

}  // namespace orvane
