#pragma once

#include <webkit2/webkit2.h>

#include "shell/backend.h"
#include "shell/webkitgtk/glib_support.h"

namespace orvane {

inline constexpr char own_origin[] = "orvane://localhost";

// Our own pages' context, which serves the custom schemes, and a separate one for remote pages, which does not.
class WebContexts {
 public:
  WebContexts(BackendHost& host, const BackendOptions& options);

  WebKitWebContext* own() const { return own_.get(); }
  WebKitWebContext* remote();

 private:
  Path data_dir_;
  Owned<WebKitWebContext> own_;
  Owned<WebKitWebContext> remote_;
};

}  // namespace orvane
