#pragma once

#include <gio/gio.h>

#include "shell/backend.h"
#include "shell/webkitgtk/glib_support.h"

namespace orvane {

// WebKit plays no video from a custom scheme, so a GStreamer source of our own (programs/video_source.cpp) reads them.
// That runs in the web process and asks this socket, which asks the scheme's handler: the same checks guard both ways.
// Only processes of the same user are answered.
class VideoSocket {
 public:
  // Sets the variables that the web process inherits, so it comes before there are threads. A failure only leaves
  // videos unplayable.
  VideoSocket();
  ~VideoSocket();

  void answer_from(BackendHost& host);

 private:
  Owned<GSocketService> service_{g_socket_service_new()};
};

}  // namespace orvane
