/*
 * Unsets a fixed list of debugging and web view variables one by one, and stops with the error at
 * the first that cannot be removed.
 */
#include "platform/process.h"

namespace orvane {

Result<void> remove_inherited_variables() {
  for (const char* name : {"WEBVIEW2_ADDITIONAL_BROWSER_ARGUMENTS", "WEBVIEW2_REMOTE_DEBUGGING_PORT",
                           "WEBVIEW2_USER_DATA_FOLDER", "WEBKIT_INSPECTOR_SERVER", "WEBKIT_INSPECTOR_HTTP_SERVER",
                           "GTK_DEBUG", "G_DEBUG", "G_MESSAGES_DEBUG", "WEBKIT_DEBUG", "NODE_OPTIONS"}) {
    TRY(set_environment_variable(name, std::nullopt));
  }
  return {};
}

}  // namespace orvane
